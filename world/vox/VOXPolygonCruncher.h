#pragma once
// Picks the cruncher by mode: one box per voxel, boxes with hidden faces dropped, or merged faces.

#include <optional>
#include <span>

#include "engine/math/Color.h"
#include "world/vox/VOXModel.h"
#include "world/vox/VoxData.h"

namespace vg {

enum class VOXCruncherMode { Stupid = 0, Culled = 1, Greedy = 2 };

class VOXPolygonCruncher {
public:
    // None for a value that is not a mode.
    static std::optional<VOXModel> CalcVoxelCruncher(const VoxData& chunk,
                                                     std::span<const engine::Color32> palette,
                                                     VOXCruncherMode mode);
};

}  // namespace vg
