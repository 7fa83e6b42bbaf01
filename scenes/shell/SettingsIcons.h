#pragma once
// The pictures of the settings switches, drawn from code: a note for the music and a speaker for
// the sounds, each in an on form (coloured) and an off form (grey, struck through).

#include <memory>
#include <vector>

#include "engine/ui/Sprite.h"

namespace vg {

struct SettingsIcons {
    // Index 0 the off picture, index 1 the on picture.
    static std::vector<std::shared_ptr<engine::Sprite>> Music();
    static std::vector<std::shared_ptr<engine::Sprite>> Sounds();
};

}  // namespace vg
