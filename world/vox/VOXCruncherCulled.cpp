/*
 * Builds one box per solid cell, keeping a face only where the neighbour lets it show, as judged
 * by the palette's alpha.
 */
#include "world/vox/VOXCruncherCulled.h"

namespace vg {

namespace {

// An index without a palette entry draws as see-through.
uint8_t Alpha(std::span<const engine::Color32> palette, int32_t index) {
    return index >= 0 && size_t(index) < palette.size() ? palette[size_t(index)].a : 0;
}

// An opaque face shows unless the neighbour is opaque too. A see-through one shows only against a
// different alpha: two cells of alpha 128 hide their shared face even when their indices differ,
// while 128 against 255 draws both sides.
bool FaceVisible(std::span<const engine::Color32> palette, int32_t m, int32_t neighbour) {
    if (neighbour == VoxData::kEmpty) return true;
    const uint8_t a = Alpha(palette, m), b = Alpha(palette, neighbour);
    return a == 255 ? b != 255 : b != a;
}

}  // namespace

VOXModel VOXCruncherCulled::CalcVoxelCruncher(const VoxData& chunk,
                                              std::span<const engine::Color32> palette) {
    VOXModel model;
    for (int x = 0; x < chunk.x; ++x)
        for (int y = 0; y < chunk.y; ++y)
            for (int z = 0; z < chunk.z; ++z) {
                const int32_t m = chunk.GetVoxel(x, y, z);
                if (m == VoxData::kEmpty) continue;
                auto see = [&](int dx, int dy, int dz) {
                    return FaceVisible(palette, m, chunk.GetVoxel(x + dx, y + dy, z + dz));
                };
                const VOXVisiableFaces faces(see(-1, 0, 0), see(1, 0, 0), see(0, -1, 0), see(0, 1, 0),
                                             see(0, 0, 1), see(0, 0, -1));
                // A cell buried on all six sides adds no box.
                if (faces.Count() > 0) model.voxels.emplace_back(x, x, y, y, z, z, faces, m);
            }
    return model;
}

}  // namespace vg
