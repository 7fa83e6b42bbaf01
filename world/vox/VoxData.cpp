/*
 * Builds a dense voxel grid, keeps its count of filled cells, and shrinks it for level of detail.
 * The constructor taking file records first sizes an empty grid through the other constructor,
 * then stores each record with SetVoxel. GetVoxelDataLOD fills a coarser grid by asking
 * GetMajorityColorIndex about one block per new cell. Those blocks may stick out past the grid,
 * which works because GetVoxel answers kEmpty there.
 */
#include "world/vox/VoxData.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>

#include "world/vox/VoxFormatException.h"

namespace vg {

namespace {

bool ValidSide(int side) {
    return side >= 1 && side <= VoxData::kMaxSide;
}

// Fixes the scratch arrays in GetMajorityColorIndex at 16^3 = 4096 cells, a count that also fits
// the uint16_t table; raising it affects both.
constexpr int kMaxLodLevel = 16;

// Checked before anything is allocated.
void CheckSize(int a, int b, int c) {
    if (!ValidSide(a) || !ValidSide(b) || !ValidSide(c))
        throw VoxFormatException(fmt::format(
            "Bad Token: model size is {} x {} x {}, each side must be 1 to {}.", a, b, c, VoxData::kMaxSide));
}

}  // namespace

VoxData::VoxData(int sizeX, int sizeY, int sizeZ) {
    CheckSize(sizeX, sizeY, sizeZ);
    x = sizeX;
    y = sizeY;
    z = sizeZ;
    voxels.assign(size_t(x) * size_t(y) * size_t(z), kEmpty);
}

// The size is checked in file axes first, so an error names it as the file has it.
VoxData::VoxData(std::span<const uint8_t> bytes, int fileX, int fileY, int fileZ)
    : VoxData((CheckSize(fileX, fileY, fileZ), fileX), fileZ, fileY) {
    if (bytes.size() % 4 != 0) throw VoxFormatException("Failed to read voxels");
    voxelsSerialized.reserve(bytes.size() / 4);
    // Coordinates are bytes and so never negative, which lets hi start at 0, while lo needs a
    // start above 255.
    int lo[3] = {INT32_MAX, INT32_MAX, INT32_MAX}, hi[3] = {0, 0, 0};
    for (size_t i = 0; i < bytes.size(); i += 4) {
        const int p[3] = {bytes[i], bytes[i + 1], bytes[i + 2]};
        const int index = bytes[i + 3];
        // A record outside the declared size would land outside the grid.
        if (p[0] >= fileX || p[1] >= fileY || p[2] >= fileZ)
            throw VoxFormatException(
                fmt::format("Bad Token: voxel ({}, {}, {}) is outside the model size {} x {} x {}.", p[0],
                            p[1], p[2], fileX, fileY, fileZ));
        for (int a = 0; a < 3; ++a) {
            lo[a] = std::min(lo[a], p[a]);
            hi[a] = std::max(hi[a], p[a]);
        }
        // File y and z trade places: record (1, 2, 3) lands in cell [1, 3, 2]. A repeated
        // coordinate overwrites the cell and counts once, yet voxelsSerialized keeps both entries.
        SetVoxel(p[0], p[2], p[1], index);
        voxelsSerialized.push_back(index);
    }
    // Without records the bounds keep their defaults, the minimum lying above the maximum.
    if (!voxelsSerialized.empty()) {
        maxBounds = {float(hi[0]), float(hi[1]), float(hi[2])};
        minBounds = {float(lo[0]), float(lo[1]), float(lo[2])};
    }
}

int32_t VoxData::GetVoxel(int ix, int iy, int iz) const {
    if (!Contains(ix, iy, iz)) return kEmpty;
    const size_t i = Index(ix, iy, iz);
    return i < voxels.size() ? voxels[i] : kEmpty;
}

void VoxData::SetVoxel(int ix, int iy, int iz, int32_t index) {
    // Unsigned arithmetic merely wraps for negative coordinates, and i is not used as an index
    // until the check below has passed.
    const size_t i = Index(ix, iy, iz);
    if (!Contains(ix, iy, iz) || i >= voxels.size())
        throw std::out_of_range(fmt::format("VoxData: cell ({}, {}, {}) is outside the grid", ix, iy, iz));
    int32_t& cell = voxels[i];
    // Filling an empty cell adds 1 - 0, clearing a filled one adds 0 - 1, and replacing like with
    // like adds 0.
    count += (cell == kEmpty) - (index == kEmpty);
    cell = index;
}

std::optional<VoxData> VoxData::GetVoxelDataLOD(int level) const {
    if (x < 2 || y < 2 || z < 2) return std::nullopt;
    level = std::clamp(level, 0, kMaxLodLevel);
    if (level < 2 || (level >= x && level >= y && level >= z)) return *this;
    // Rounds up so a partial block still gets a cell: side 5 at level 2 gives (5 + 1) / 2 = 3.
    auto cells = [level](int side) { return (side + level - 1) / level; };
    VoxData lod(cells(x), cells(y), cells(z));
    for (int i = 0; i < lod.x; ++i)
        for (int j = 0; j < lod.y; ++j)
            for (int k = 0; k < lod.z; ++k)
                lod.SetVoxel(i, j, k, GetMajorityColorIndex(level * i, level * j, level * k, level));
    return lod;
}

int32_t VoxData::GetMajorityColorIndex(int xx, int yy, int zz, int lodLevel) const {
    const int level = std::clamp(lodLevel, 0, kMaxLodLevel);
    if (level == 0) return kEmpty;
    xx = std::min(xx, x - 2);
    yy = std::min(yy, y - 2);
    zz = std::min(zz, z - 2);

    // Each value is counted once: palette indices in a table, any other value in a sorted list,
    // so a block of n = level^3 cells costs O(n) (O(n log n) for other values) rather than the
    // n^2 of comparing every cell with every other.
    std::array<uint16_t, 256> table{};
    std::array<int32_t, kMaxLodLevel * kMaxLodLevel * kMaxLodLevel> cells, other;
    size_t n = 0, others = 0;
    for (int i = 0; i < level; ++i)
        for (int j = 0; j < level; ++j)
            for (int k = 0; k < level; ++k) {
                const int32_t v = GetVoxel(xx + i, yy + j, zz + k);
                cells[n++] = v;
                if (v == kEmpty) continue;
                // The cast turns negative values into large ones, so they go to the list instead
                // of indexing the table.
                if (uint32_t(v) < table.size())
                    ++table[size_t(v)];
                else
                    other[others++] = v;
            }
    std::sort(other.begin(), other.begin() + long(others));
    auto countOf = [&](int32_t v) -> size_t {
        if (uint32_t(v) < table.size()) return table[size_t(v)];
        auto [lo, hi] = std::equal_range(other.begin(), other.begin() + long(others), v);
        return size_t(hi - lo);
    };

    int32_t result = cells[0];
    size_t best = 0;
    for (size_t c = 0; c < n; ++c) {
        if (cells[c] == kEmpty) continue;
        // Subtracting the cell itself leaves its number of twins. With 7, 7, 3, 3, 3 in a block, 7
        // scores 1 and 3 scores 2, so 3 wins; on a tie the colour met first stays.
        const size_t same = countOf(cells[c]) - 1;
        if (same > best) {
            best = same;
            result = cells[c];
        }
    }
    return result;
}

}  // namespace vg
