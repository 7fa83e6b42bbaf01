/*
 * Keeps one character id in the stored settings until the welcome can be finished with it. Choose
 * writes the id and hands over to TryComplete, which reads it back from the settings, so a choice
 * left by an earlier run takes the same path as a fresh one. The inventory message sets
 * _inventoryKnown, which decides whether an unworn character means waiting or giving up.
 */
#include "gameplay/interface/welcome/WelcomeCharacterChoice.h"

#include "engine/storage/Settings.h"
#include "vocabulary/Logger.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace vg {

void WelcomeCharacterChoice::OnCreate() {
    SceneSingleton::OnCreate();
    if (IsDuplicate()) return;
    MessageBroadcaster::Instance().Subscribe<BrimbleCloudsInventoryCharactersUpdated>(this);
}

void WelcomeCharacterChoice::OnDestroy() {
    SceneSingleton::OnDestroy();
    MessageBroadcaster::Instance().Unsubscribe<BrimbleCloudsInventoryCharactersUpdated>(this);
}

bool WelcomeCharacterChoice::HasPendingChoice() {
    return !PendingChoice().empty();
}

std::string WelcomeCharacterChoice::PendingChoice() {
    return engine::Settings::GetString(PendingChoiceKey);
}

// An empty id is refused because an empty stored string already means that nothing is pending. The
// id is saved before the attempt, so an attempt that fails leaves it for the next one.
bool WelcomeCharacterChoice::Choose(const std::string& characterId) {
    if (characterId.empty()) return false;
    engine::Settings::SetString(PendingChoiceKey, characterId);
    engine::Settings::Save();
    return TryComplete();
}

bool WelcomeCharacterChoice::TryComplete() {
    const std::string chosen = PendingChoice();
    if (chosen.empty()) return false;
    // The welcome is already done: a leftover key is dropped without equipping or redeeming again.
    if (playerData.hasPassedWelcomeScreen && playerData.hasPassedWelcomeScreen()) {
        engine::Settings::DeleteKey(PendingChoiceKey);
        engine::Settings::Save();
        return true;
    }
    if (playerData.updateEquippedCharacter) playerData.updateEquippedCharacter(chosen);
    // The update call returns nothing, so success is judged by reading the equipped id back.
    const bool worn = playerData.getEquippedCharacter && playerData.getEquippedCharacter() == chosen;
    // Stays false until the inventory message has come; an unworn character then keeps the choice
    // pending.
    const bool neverOwned = _inventoryKnown && playerData.ownsCharacter && !playerData.ownsCharacter(chosen);
    if (!worn && !neverOwned) {
        Logger::Log(Tag, "Character " + chosen + " not equipped yet: the choice is kept and tried again");
        return false;
    }
    if (!worn) Logger::Log(Tag, "Character " + chosen + " is not owned: the equipped character stays");
    // The flag first: the welcome mission is granted only to a player who has passed the screen.
    if (playerData.setPlayerHasPassedWelcomeScreen) playerData.setPlayerHasPassedWelcomeScreen();
    if (playerData.redeemWelcomeMission) playerData.redeemWelcomeMission();
    engine::Settings::DeleteKey(PendingChoiceKey);
    engine::Settings::Save();
    return true;
}

void WelcomeCharacterChoice::OnMessageReceived(const BrimbleCloudsInventoryCharactersUpdated&) {
    _inventoryKnown = true;
    // The player data takes the same message: try once it has.
    StartRoutine([](WelcomeCharacterChoice* self) -> engine::Routine {
        co_await engine::NextFrame{};
        self->TryComplete();
    }(this));
}

}  // namespace vg
