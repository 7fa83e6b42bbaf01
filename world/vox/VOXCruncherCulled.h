#pragma once
// One box per solid cell with the faces that a neighbour does not hide; a cell beyond the grid
// counts as empty.

#include <span>

#include "engine/math/Color.h"
#include "world/vox/VOXModel.h"
#include "world/vox/VoxData.h"

namespace vg {

class VOXCruncherCulled {
public:
    static VOXModel CalcVoxelCruncher(const VoxData& chunk, std::span<const engine::Color32> palette);
};

}  // namespace vg
