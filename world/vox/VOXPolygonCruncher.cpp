/*
 * Hands a voxel grid and its palette to one of three crunchers, chosen by mode, and passes the
 * resulting model back unchanged.
 */
#include "world/vox/VOXPolygonCruncher.h"

#include "world/vox/VOXCruncherCulled.h"
#include "world/vox/VOXCruncherGreedy.h"
#include "world/vox/VOXCruncherStupid.h"

namespace vg {

std::optional<VOXModel> VOXPolygonCruncher::CalcVoxelCruncher(const VoxData& chunk,
                                                              std::span<const engine::Color32> palette,
                                                              VOXCruncherMode mode) {
    switch (mode) {
        case VOXCruncherMode::Stupid:
            return VOXCruncherStupid::CalcVoxelCruncher(chunk, palette);
        case VOXCruncherMode::Culled:
            return VOXCruncherCulled::CalcVoxelCruncher(chunk, palette);
        case VOXCruncherMode::Greedy:
            return VOXCruncherGreedy::CalcVoxelCruncher(chunk, palette);
    }
    // Reached when mode holds a number outside the enum, such as a cast 3.
    return std::nullopt;
}

}  // namespace vg
