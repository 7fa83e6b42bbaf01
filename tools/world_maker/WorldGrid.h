#pragma once
// A box of cells (kind, light) written in the world file format: three little-endian int32
// sizes in blocks (x, y, z), then two bytes per cell, x fastest, then y, then z.

#include <cstdint>
#include <string>
#include <vector>

namespace worldmaker {

class WorldGrid {
public:
    WorldGrid(int sx, int sy, int sz);

    int SizeX() const { return _sx; }
    int SizeY() const { return _sy; }
    int SizeZ() const { return _sz; }
    bool Contains(int x, int y, int z) const {
        return x >= 0 && y >= 0 && z >= 0 && x < _sx && y < _sy && z < _sz;
    }
    uint8_t Get(int x, int y, int z) const;
    // Outside the box nothing happens.
    void Set(int x, int y, int z, uint8_t type);
    void Box(int x0, int y0, int z0, int x1, int y1, int z1, uint8_t type);  // inclusive corners
    // Open sky light: full above each column's first opaque cell, the floor below it.
    void BakeSkyLight(uint8_t ambient);
    std::vector<uint8_t> FileBytes() const;
    bool Write(const std::string& path) const;

private:
    size_t Index(int x, int y, int z) const {
        return (size_t(x) + size_t(_sx) * (size_t(y) + size_t(_sy) * z)) * 2;
    }
    int _sx, _sy, _sz;
    std::vector<uint8_t> _cells;
};

}  // namespace worldmaker
