#include "world/vox/VoxData.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "world/vox/VoxFormatException.h"

namespace vg {

namespace {

bool ValidSide(int side) {
    return side >= 1 && side <= VoxData::kMaxSide;
}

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

VoxData::VoxData(std::span<const uint8_t> bytes, int fileX, int fileY, int fileZ)
    : VoxData((CheckSize(fileX, fileY, fileZ), fileX), fileZ, fileY) {
    if (bytes.size() % 4 != 0) throw VoxFormatException("Failed to read voxels");
    voxelsSerialized.reserve(bytes.size() / 4);
    for (size_t i = 0; i < bytes.size(); i += 4) {
        const int bx = bytes[i], by = bytes[i + 1], bz = bytes[i + 2], index = bytes[i + 3];
        // A record outside the declared size would land outside the grid.
        if (bx >= fileX || by >= fileY || bz >= fileZ)
            throw VoxFormatException(
                fmt::format("Bad Token: voxel ({}, {}, {}) is outside the model size {} x {} x {}.", bx, by,
                            bz, fileX, fileY, fileZ));
        const engine::Vector3 p{float(bx), float(by), float(bz)};
        maxBounds = glm::max(maxBounds, p);
        minBounds = glm::min(minBounds, p);
        SetVoxel(bx, bz, by, index);
        voxelsSerialized.push_back(index);
    }
}

int32_t VoxData::GetVoxel(int ix, int iy, int iz) const {
    if (!Contains(ix, iy, iz)) return kEmpty;
    const size_t i = Index(ix, iy, iz);
    return i < voxels.size() ? voxels[i] : kEmpty;
}

void VoxData::SetVoxel(int ix, int iy, int iz, int32_t index) {
    const size_t i = Index(ix, iy, iz);
    if (!Contains(ix, iy, iz) || i >= voxels.size())
        throw std::out_of_range(fmt::format("VoxData: cell ({}, {}, {}) is outside the grid", ix, iy, iz));
    int32_t& cell = voxels[i];
    count += (cell == kEmpty) - (index == kEmpty);
    cell = index;
}

std::optional<VoxData> VoxData::GetVoxelDataLOD(int level) const {
    if (x < 2 || y < 2 || z < 2) return std::nullopt;
    level = std::clamp(level, 0, kMaxLodLevel);
    if (level < 2 || (level >= x && level >= y && level >= z)) return *this;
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

    // Counting by sorting keeps a cell at O(n log n) for n = level^3 cells; comparing every
    // cell with every other would be n^2.
    std::array<int32_t, kMaxLodLevel * kMaxLodLevel * kMaxLodLevel> cells, sorted;
    size_t n = 0, solid = 0;
    for (int i = 0; i < level; ++i)
        for (int j = 0; j < level; ++j)
            for (int k = 0; k < level; ++k) {
                const int32_t v = GetVoxel(xx + i, yy + j, zz + k);
                cells[n++] = v;
                if (v != kEmpty) sorted[solid++] = v;
            }
    std::sort(sorted.begin(), sorted.begin() + solid);

    int32_t result = cells[0];
    size_t best = 0;
    for (size_t c = 0; c < n; ++c) {
        if (cells[c] == kEmpty) continue;
        auto [lo, hi] = std::equal_range(sorted.begin(), sorted.begin() + solid, cells[c]);
        const size_t others = size_t(hi - lo) - 1;
        if (others > best) {
            best = others;
            result = cells[c];
        }
    }
    return result;
}

}  // namespace vg
