#pragma once
// The world selection's icons, drawn from code: a little landscape per world (sky, hills, water)
// and a badge for the season and cross-promotion entries. Unknown names give none.

#include <memory>
#include <string>

#include "engine/ui/Sprite.h"

namespace vg {

struct WorldIcons {
    static std::shared_ptr<engine::Sprite> Icon(const std::string& name);
};

}  // namespace vg
