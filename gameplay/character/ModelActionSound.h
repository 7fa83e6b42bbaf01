/*
 * Holds a character's clips and picks one by footstep type. A set can be laid over another with
 * CopyNonNullModelSounds, which walks the field pairs built by Pairs, and the derived class ties a
 * set to a world id.
 */
#pragma once
// A character's action sounds; any may be none.

#include <array>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioClip.h"

namespace vg {

enum class FootstepTypes { Stone = 0, Grass = 1, Sand = 2, Water = 3, Air = 4 };

class ModelActionSound {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    Clip GrassFootStepSound, WaterFootStepSound, SandFootStepSound, StoneFootStepSound, JumpSound, LandSound,
        LandWaterSound, StartFlySound, FlyingSound;

    ModelActionSound() = default;
    ModelActionSound(const ModelActionSound&) = default;
    ModelActionSound& operator=(const ModelActionSound&) = default;
    virtual ~ModelActionSound() = default;

    // May return null when that clip is unset. Air gives the flying sound, while jump, landing and
    // take-off clips have no type here and are read from their fields.
    Clip GetFootstepSound(FootstepTypes type) const {
        switch (type) {
            case FootstepTypes::Stone:
                return StoneFootStepSound;
            case FootstepTypes::Grass:
                return GrassFootStepSound;
            case FootstepTypes::Sand:
                return SandFootStepSound;
            case FootstepTypes::Water:
                return WaterFootStepSound;
            case FootstepTypes::Air:
                return FlyingSound;
        }
        // Reached only by a value outside the listed types, such as 5 cast to the enum.
        throw std::invalid_argument("Please add a getter for this type of sound: " +
                                    std::to_string(int(type)));
    }

    // Every sound set in other replaces this one's.
    void CopyNonNullModelSounds(const ModelActionSound& other) {
        // Empty clips in the other set are passed over: if it has only a JumpSound, that one
        // changes and the other eight stay.
        for (auto [mine, theirs] : Pairs(other))
            if (*theirs) *mine = *theirs;
    }

private:
    // A new clip field must be added here and the array size raised, or copying will silently
    // leave it out. The pointers refer into both objects, so use them only while both live.
    std::array<std::pair<Clip*, const Clip*>, 9> Pairs(const ModelActionSound& o) {
        return {{{&GrassFootStepSound, &o.GrassFootStepSound},
                 {&WaterFootStepSound, &o.WaterFootStepSound},
                 {&SandFootStepSound, &o.SandFootStepSound},
                 {&StoneFootStepSound, &o.StoneFootStepSound},
                 {&JumpSound, &o.JumpSound},
                 {&LandSound, &o.LandSound},
                 {&LandWaterSound, &o.LandWaterSound},
                 {&StartFlySound, &o.StartFlySound},
                 {&FlyingSound, &o.FlyingSound}}};
    }
};

// The sounds of one character in one world.
class SpecificModelActionSound : public ModelActionSound {
public:
    SpecificModelActionSound() = default;
    // Copies the clip pointers, so both sets share the same audio clips; WorldId is left for the
    // caller to fill.
    explicit SpecificModelActionSound(const ModelActionSound& sounds) : ModelActionSound(sounds) {}
    std::string WorldId;
};

}  // namespace vg
