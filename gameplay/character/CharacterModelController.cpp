/*
 * Chooses a character id, looks up its configuration and builds the matching model in the world.
 * Init and the equip message both go through the id overload of UpdateModelConfig, which clears
 * the old model before the config overload instantiates the new one and passes it to the player
 * controller. The bus subscription starts in Init and ends in OnDestroy.
 */
#include "gameplay/character/CharacterModelController.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "gameplay/character/CharacterCatalogue.h"
#include "gameplay/character/CharacterPropertiesHolder.h"
#include "gameplay/character/PlayerBaseAnimationController.h"
#include "gameplay/character/PlayerModelRendersHolder.h"
#include "gameplay/player/PlayerController.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "world/controller/VoxelWorldController.h"

namespace vg {

void CharacterModelController::Init(bool trialEquippedCharacter) {
    std::string id = trialEquippedCharacter
                         ? _trialCharacterId
                         : (_equippedCharacterSource ? _equippedCharacterSource() : std::string());
    MessageBroadcaster::Instance().Subscribe<EquippedCharacterChangedMessage>(this);
    const auto& all = CharacterCatalogue::GetAllCharacterConfigurations();
    // An empty id, from a missing source or an unset trial id, becomes the first catalogue entry
    // here, so it does not cause the unknown-id warning.
    if (id.empty() && !all.empty()) id = all.front()->CharacterId();
    UpdateModelConfig(id);
}

void CharacterModelController::OnDestroy() {
    MessageBroadcaster::Instance().Unsubscribe<EquippedCharacterChangedMessage>(this);
}

void CharacterModelController::OnMessageReceived(const EquippedCharacterChangedMessage& message) {
    UpdateModelConfig(message.NewCharacterEquipId);
}

bool CharacterModelController::UpdateModelConfig(const std::string& id) {
    auto config = CharacterCatalogue::RetrieveConfigById(id);
    if (!config) {
        // An unknown id must not fail the world load: play the first character instead.
        const auto& all = CharacterCatalogue::GetAllCharacterConfigurations();
        engine::Log::Warning("Couldn't find character model config with id '" + id + "'");
        // Returns before UnloadModelConfig, so with an empty catalogue the model already shown
        // stays in place.
        if (all.empty()) return false;
        config = all.front();
    }
    // The config overload does not remove the previous model or trails itself. A direct caller
    // must unload first, or the old model stays in the world and its trails remain in the list.
    UnloadModelConfig();
    UpdateModelConfig(*config);
    return true;
}

void CharacterModelController::UnloadModelConfig() {
    auto& rt = engine::Runtime::Get();
    if (auto* model = _currentModel.Get()) rt.Destroy(model);
    for (auto& t : _currentTrail)
        if (auto* e = t.Get()) rt.Destroy(e);
    _currentTrail.clear();
    _currentModel.Reset();
    _currentId.clear();
}

void CharacterModelController::UpdateModelConfig(const CharacterConfigData& config) {
    auto& rt = engine::Runtime::Get();
    engine::Entity* model = rt.Instantiate(config.ModelTemplate(), _modelAnchor.Get());
    if (!model) {
        engine::Log::Error("Character model template '" + config.ModelTemplate() + "' is not registered");
        return;
    }
    _currentModel = model;
    _currentId = config.CharacterId();
    auto* properties = model->GetComponentInChildren<CharacterPropertiesHolder>(true);
    auto* ambient = model->GetComponentInChildren<PlayerAmbientLightController>(true);
    auto* animation = model->GetComponentInChildren<PlayerBaseAnimationController>(true);
    std::vector<engine::Entity*> trails;
    if (properties && !config.FlyParticlesTemplate().empty()) {
        for (auto& anchor : properties->TrailAnchor()) {
            auto* a = anchor.Get();
            if (!a) continue;
            engine::Entity* trail = rt.Instantiate(config.FlyParticlesTemplate(), _modelAnchor.Get());
            if (!trail) continue;
            trail->SetParent(a, false);
            // The position is local to the trail anchor, so it is set after the trail has moved
            // from the model anchor to its own parent.
            trail->GetTransform().SetLocalPosition(config.FlyParticlesPosition());
            // Empty anchors and failed instantiations are skipped: three anchors with one empty
            // give two trails, so an index here need not match the index in TrailAnchor().
            _currentTrail.emplace_back(trail);
            trails.push_back(trail);
        }
    }
    ModelActionSound sounds = config.GetAllCharacterSounds(VoxelWorldController::WorldId());
    if (auto* player = _playerController.Get())
        player->ChangeCharacterModel(model, animation, properties, ambient, config, trails, sounds);
}

}  // namespace vg
