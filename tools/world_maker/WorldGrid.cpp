/*
 * Keeps a block world in one byte vector, a kind and a light byte for each cell, in the order the
 * file uses, so saving is a size header followed by a plain copy. Set and Box change only the
 * kind. Light is worked out by BakeSkyLight alone, so it has to run after the last edit.
 */
#include "tools/world_maker/WorldGrid.h"

#include <algorithm>
#include <fstream>

namespace worldmaker {

namespace {
constexpr uint8_t kAir = 252;
constexpr uint8_t kMinLight = 51;

// Kinds the sky light passes: air, water, glass, foliage, the light markers.
bool LetsSkyThrough(uint8_t t) {
    return t == kAir || t == 253 || t == 250 || (t >= 245 && t <= 248) || t == 15 || (t >= 7 && t <= 10);
}
}  // namespace

// The size_t cast comes first so that the whole product is computed in that type, not in int.
WorldGrid::WorldGrid(int sx, int sy, int sz) : _sx(sx), _sy(sy), _sz(sz), _cells(size_t(sx) * sy * sz * 2) {
    for (size_t i = 0; i < _cells.size(); i += 2) {
        _cells[i] = kAir;
        _cells[i + 1] = kMinLight;
    }
}

uint8_t WorldGrid::Get(int x, int y, int z) const {
    // Outside the grid the answer is 0, not kAir, so a caller looking for air never finds it
    // beyond the edge.
    return Contains(x, y, z) ? _cells[Index(x, y, z)] : 0;
}

void WorldGrid::Set(int x, int y, int z, uint8_t type) {
    if (Contains(x, y, z)) _cells[Index(x, y, z)] = type;
}

void WorldGrid::Box(int x0, int y0, int z0, int x1, int y1, int z1, uint8_t type) {
    // Corners may come in either order, and Set drops whatever part lies outside the grid.
    for (int z = std::min(z0, z1); z <= std::max(z0, z1); ++z)
        for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
            for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) Set(x, y, z, type);
}

void WorldGrid::BakeSkyLight(uint8_t ambient) {
    for (int z = 0; z < _sz; ++z)
        for (int x = 0; x < _sx; ++x) {
            bool open = true;
            // Goes from the top down, and once closed a column stays closed. The blocking cell
            // itself already gets kMinLight: with grass at 6 under open air, 7 and up get ambient,
            // 6 and below the minimum.
            for (int y = _sy - 1; y >= 0; --y) {
                if (open && !LetsSkyThrough(Get(x, y, z))) open = false;
                _cells[Index(x, y, z) + 1] = open ? ambient : kMinLight;
            }
        }
}

std::vector<uint8_t> WorldGrid::FileBytes() const {
    std::vector<uint8_t> out;
    out.reserve(12 + _cells.size());
    for (int v : {_sx, _sy, _sz})
        for (int b = 0; b < 4; ++b) out.push_back(uint8_t(uint32_t(v) >> (8 * b)));
    out.insert(out.end(), _cells.begin(), _cells.end());
    return out;
}

bool WorldGrid::Write(const std::string& path) const {
    auto bytes = FileBytes();
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // A file that could not be opened leaves the stream failed, so this returns false.
    return bool(out);
}

}  // namespace worldmaker
