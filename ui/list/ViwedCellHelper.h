#pragma once
// A cell on show and the row it shows.

#include "engine/core/Entity.h"

namespace vg {

struct ViwedCellHelper {
    engine::Ref<engine::Entity> cell;
    int index = 0;
};

}  // namespace vg
