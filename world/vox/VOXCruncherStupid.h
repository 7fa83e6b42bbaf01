#pragma once
// One box with all six faces for every solid cell.

#include <span>

#include "engine/math/Color.h"
#include "world/vox/VOXModel.h"
#include "world/vox/VoxData.h"

namespace vg {

class VOXCruncherStupid {
public:
    static VOXModel CalcVoxelCruncher(const VoxData& chunk, std::span<const engine::Color32> palette);
};

}  // namespace vg
