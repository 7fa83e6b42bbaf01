#pragma once
// A list of pictures by id that the quest boards draw a quest's objective with: one list for the
// tools (by action), one for the blocks, one for the characters and, in a world, one for the maps.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

namespace vg {

struct TargetObjects {
    std::string _targetId;
    std::shared_ptr<engine::Sprite> _targetSprite;
};

class DailyObjectsListConfig {
public:
    std::vector<TargetObjects> _objectsList;

    // The picture of the first entry whose id, in lower case, equals `id` as given; none without one.
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& id) const;
};

}  // namespace vg
