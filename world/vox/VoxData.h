#pragma once
// The voxel grid of one model: palette indices in a dense grid with the height on y (the file
// keeps it on z), the indices in file order, and the bounds of the voxels seen.

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace vg {

class VoxData {
public:
    // An empty cell.
    static constexpr int32_t kEmpty = std::numeric_limits<int32_t>::max();
    // The file keeps coordinates in bytes, so no side holds more than 256 cells.
    static constexpr int kMaxSide = 256;

    // Grid size: x = file x, y = file z (height), z = file y.
    int x = 0, y = 0, z = 0;
    // Cell [ix, iy, iz] at (ix * y + iy) * z + iz; x * y * z cells.
    std::vector<int32_t> voxels;
    std::vector<int32_t> voxelsSerialized;
    // Largest and smallest voxel coordinates seen, in file axes.
    engine::Vector3 maxBounds{0, 0, 0};
    engine::Vector3 minBounds{2147483648.0f, 2147483648.0f, 2147483648.0f};
    // Non-empty cells.
    int count = 0;

    VoxData() = default;
    // An all-empty grid of the given size (grid axes); each side 1 to kMaxSide.
    VoxData(int sizeX, int sizeY, int sizeZ);
    // From the 4-byte records (x, y, z, index) of a model and its size, both in file axes.
    // Throws VoxFormatException for a size outside 1..kMaxSide or a voxel outside the size.
    VoxData(std::span<const uint8_t> bytes, int fileX, int fileY, int fileZ);

    engine::Vector3 modelBounds() const { return maxBounds + engine::Vector3(1); }

    bool Contains(int ix, int iy, int iz) const {
        return ix >= 0 && iy >= 0 && iz >= 0 && ix < x && iy < y && iz < z;
    }
    // The cell's index, or kEmpty outside the grid.
    int32_t GetVoxel(int ix, int iy, int iz) const;
    // Sets a cell inside the grid and keeps `count`; throws std::out_of_range outside it.
    void SetVoxel(int ix, int iy, int iz, int32_t index);

    // A grid of ceil(size / level) cells per side, each the majority of its level^3 block;
    // none when a side is below 2, the grid itself for a level below 2 or not below any side.
    std::optional<VoxData> GetVoxelDataLOD(int level) const;
    // The most frequent index of the lodLevel^3 cells from (xx, yy, zz) upward, the start lowered
    // to at most size - 2 per side; the first cell's value when no index repeats.
    int32_t GetMajorityColorIndex(int xx, int yy, int zz, int lodLevel) const;

private:
    size_t Index(int ix, int iy, int iz) const {
        return (size_t(ix) * size_t(y) + size_t(iy)) * size_t(z) + size_t(iz);
    }
};

}  // namespace vg
