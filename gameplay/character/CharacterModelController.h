#pragma once
// Puts the equipped (or tried-out) character's model into the world, adds its fly trails, works
// out its sounds for this world and hands it to the player controller; swaps it when another
// character is equipped.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "vocabulary/bus/IMessageSubscriber.h"
#include "vocabulary/messages/EquippedCharacterChangedMessage.h"
#include "world/controller/ICharacterModelController.h"

namespace vg {

class CharacterConfigData;
class PlayerController;

class CharacterModelController : public engine::Component,
                                 public ICharacterModelController,
                                 public IMessageSubscriber<EquippedCharacterChangedMessage> {
public:
    engine::Ref<PlayerController> _playerController;
    engine::Ref<engine::Entity> _modelAnchor;
    // The character a store try-out asks for.
    std::string _trialCharacterId;
    // The id of the character the player wears; the player data lives above gameplay, so the
    // scene builder installs the source.
    std::function<std::string()> _equippedCharacterSource;

    void Init(bool trialEquippedCharacter) override;
    // False when the catalogue has nothing to load.
    bool UpdateModelConfig(const std::string& id);
    void UpdateModelConfig(const CharacterConfigData& config);
    void UnloadModelConfig();
    void OnMessageReceived(const EquippedCharacterChangedMessage& message) override;
    void OnDestroy() override;

    engine::Entity* CurrentModel() const { return _currentModel.Get(); }
    const std::string& CurrentCharacterId() const { return _currentId; }
    size_t TrailCount() const { return _currentTrail.size(); }

private:
    engine::Ref<engine::Entity> _currentModel;
    std::vector<engine::Ref<engine::Entity>> _currentTrail;
    std::string _currentId;
};

}  // namespace vg
