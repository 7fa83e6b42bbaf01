/*
 * Gives each solid cell its own box without looking at the neighbours; the constructor used here
 * leaves all six faces on, buried ones included.
 */
#include "world/vox/VOXCruncherStupid.h"

namespace vg {

VOXModel VOXCruncherStupid::CalcVoxelCruncher(const VoxData& chunk, std::span<const engine::Color32>) {
    VOXModel model;
    for (int x = 0; x < chunk.x; ++x)
        for (int y = 0; y < chunk.y; ++y)
            for (int z = 0; z < chunk.z; ++z) {
                const int32_t m = chunk.GetVoxel(x, y, z);
                if (m != VoxData::kEmpty) model.voxels.emplace_back(x, x, y, y, z, z, m);
            }
    return model;
}

}  // namespace vg
