/*
 * Finds a quest's picture by a linear search; "axe" finds an entry "Axe", but a request for "Axe"
 * finds nothing.
 */
#include "economy/missions/ui/DailyObjectsListConfig.h"

#include "economy/missions/DailyQuest.h"

namespace vg {

std::shared_ptr<engine::Sprite> DailyObjectsListConfig::GetSprite(const std::string& id) const {
    for (const TargetObjects& entry : _objectsList)
        if (LowerCase(entry._targetId) == id) return entry._targetSprite;
    return nullptr;
}

}  // namespace vg
