/*
 * Holds plain data that is filled in once and then handed out as const through the catalogue. The
 * movement objects are reached through shared pointers to non-const types, so a change made to one
 * through these getters is seen by everyone who uses the same configuration.
 */
#pragma once
// One playable character: its model, its movements, whether and how it flies, its store ratings
// and its sounds (with per-world replacements).

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "gameplay/character/ModelActionSound.h"
#include "gameplay/motor/IDualAxisMovement.h"
#include "gameplay/motor/IHorizontalMovement.h"
#include "gameplay/motor/IVerticalMovement.h"

namespace vg {

// Declared only, which is enough for the shared pointers below; code that creates or uses these
// movements must include their headers.
class FlyMovement;
class SwimMovement;

class CharacterConfigData {
public:
    // The key under which the catalogue finds and replaces this record.
    std::string _characterId;
    std::string _modelTemplate;
    std::shared_ptr<IHorizontalMovement> _horizontalMovement;
    std::shared_ptr<IVerticalMovement> _verticalMovement;
    std::string _descriptionIcon;
    std::shared_ptr<SwimMovement> _swimMovement;
    // Null means the character cannot fly: CanFly tests nothing else, and _hasLimitedFlight alone
    // does not grant flight.
    std::shared_ptr<FlyMovement> _flyMovement;
    bool _hasLimitedFlight = false;
    std::string _flyParticlesTemplate;
    engine::Vector3 _flyParticlesPosition{0};
    // Ratings that nothing here ties to the movements; a faster or higher-jumping character needs
    // its movement objects set as well.
    int _fly = 0, _run = 1, _jump = 1;
    ModelActionSound _defaultSounds;
    // Searched in order, so the earlier of two entries for one world takes precedence.
    std::vector<SpecificModelActionSound> _specificSounds;

    const std::string& CharacterId() const { return _characterId; }
    const std::string& ModelTemplate() const { return _modelTemplate; }
    const std::string& GetModelTemplate() const { return _modelTemplate; }
    const std::string& DescriptionIcon() const { return _descriptionIcon; }
    const std::shared_ptr<IHorizontalMovement>& HorizontalMovement() const { return _horizontalMovement; }
    const std::shared_ptr<IVerticalMovement>& VerticalMovement() const { return _verticalMovement; }
    const std::shared_ptr<FlyMovement>& GetFlyMovement() const { return _flyMovement; }
    const std::shared_ptr<SwimMovement>& GetSwimMovement() const { return _swimMovement; }
    const std::string& FlyParticlesTemplate() const { return _flyParticlesTemplate; }
    const engine::Vector3& FlyParticlesPosition() const { return _flyParticlesPosition; }
    bool HasLimitedFlight() const { return _hasLimitedFlight; }
    int FlyValue() const { return _fly; }
    int RunValue() const { return _run; }
    int JumpValue() const { return _jump; }
    bool CanFly() const { return _flyMovement != nullptr; }

    ModelActionSound::Clip GetFootStepSound(const std::string& worldId, FootstepTypes type) const;
    ModelActionSound::Clip GetWaterFootStepSound(const std::string& worldId) const;
    ModelActionSound::Clip GetJumpSound(const std::string& worldId) const;
    ModelActionSound::Clip GetLandSound(const std::string& worldId) const;
    ModelActionSound::Clip GetLandWaterSound(const std::string& worldId) const;
    ModelActionSound GetAllCharacterSounds(const std::string& worldId) const;
};

}  // namespace vg
