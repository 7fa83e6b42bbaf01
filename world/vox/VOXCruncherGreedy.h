#pragma once
// Merges the faces of each plane into the largest rectangles of one palette index: a flat box
// with one visible face per rectangle.

#include <span>

#include "engine/math/Color.h"
#include "world/vox/VOXModel.h"
#include "world/vox/VoxData.h"

namespace vg {

class VOXCruncherGreedy {
public:
    static VOXModel CalcVoxelCruncher(const VoxData& chunk, std::span<const engine::Color32> palette);
};

}  // namespace vg
