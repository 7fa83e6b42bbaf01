/*
 * Picks a character's sounds for a world, falling back to its default set; the single getters
 * share one lookup, while GetAllCharacterSounds merges a whole set.
 */
#include "gameplay/character/CharacterConfigData.h"

#include "gameplay/movement/FlyMovement.h"
#include "gameplay/movement/SwimMovement.h"

namespace vg {

namespace {
// An entry for the world counts only if it has the wanted clip. A world that replaces just the
// jump sound therefore still gets the default landing sound, and the result is null only when the
// default is missing too.
template <class Get>
ModelActionSound::Clip Lookup(const CharacterConfigData& c, const std::string& worldId, Get get) {
    for (const auto& s : c._specificSounds)
        if (s.WorldId == worldId && get(s)) return get(s);
    return get(c._defaultSounds);
}
}  // namespace

ModelActionSound::Clip CharacterConfigData::GetFootStepSound(const std::string& worldId,
                                                             FootstepTypes type) const {
    return Lookup(*this, worldId, [type](const ModelActionSound& s) { return s.GetFootstepSound(type); });
}
ModelActionSound::Clip CharacterConfigData::GetWaterFootStepSound(const std::string& worldId) const {
    return Lookup(*this, worldId, [](const ModelActionSound& s) { return s.WaterFootStepSound; });
}
ModelActionSound::Clip CharacterConfigData::GetJumpSound(const std::string& worldId) const {
    return Lookup(*this, worldId, [](const ModelActionSound& s) { return s.JumpSound; });
}
ModelActionSound::Clip CharacterConfigData::GetLandSound(const std::string& worldId) const {
    return Lookup(*this, worldId, [](const ModelActionSound& s) { return s.LandSound; });
}
ModelActionSound::Clip CharacterConfigData::GetLandWaterSound(const std::string& worldId) const {
    return Lookup(*this, worldId, [](const ModelActionSound& s) { return s.LandWaterSound; });
}

ModelActionSound CharacterConfigData::GetAllCharacterSounds(const std::string& worldId) const {
    // Works on a copy, so the defaults stay as they are. Only the first entry for the world is
    // merged in, even if there are several.
    ModelActionSound sounds(_defaultSounds);
    for (const auto& s : _specificSounds)
        if (s.WorldId == worldId) {
            sounds.CopyNonNullModelSounds(s);
            break;
        }
    return sounds;
}

}  // namespace vg
