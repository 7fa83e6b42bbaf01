/*
 * Keeps the worn character's id in memory and mirrors it to the settings as a small JSON object.
 * Load and ToJson must agree on the member name, or stored equipment would no longer be found.
 */
#include "economy/player/EquipmentController.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/EquippedCharacterChangedMessage.h"

namespace vg {

EquipmentController EquipmentController::Load() {
    if (!engine::Settings::HasKey(EquipmentControllerKey)) return {};
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and so ends in the warning below.
    const auto json = nlohmann::json::parse(engine::Settings::GetString(EquipmentControllerKey), nullptr, false);
    const auto member = json.is_object() ? json.find("_currentCharacterEquipped") : json.end();
    if (!json.is_object() || member == json.end() || !member->is_string()) {
        engine::Log::Warning("[PlayerDataManager] The stored equipment is not readable; no character is worn");
        return {};
    }
    return EquipmentController(member->get<std::string>());
}

// The message goes out even when nothing is stored or the id is unchanged.
void EquipmentController::UpdateEquippedCharacter(const std::string& characterToEquip, bool syncStoredSettings) {
    _currentCharacterEquipped = characterToEquip;
    if (syncStoredSettings) Store();
    MessageBroadcaster::Instance().BroadcastMessage(EquippedCharacterChangedMessage(characterToEquip));
}

void EquipmentController::Clear() {
    _currentCharacterEquipped.clear();
    Store();
}

std::string EquipmentController::ToJson() const {
    return nlohmann::json{{"_currentCharacterEquipped", _currentCharacterEquipped}}.dump();
}

void EquipmentController::Store() const {
    engine::Settings::SetString(EquipmentControllerKey, ToJson());
    // Saves at once, so each stored change is written without waiting for another save.
    engine::Settings::Save();
}

}  // namespace vg
