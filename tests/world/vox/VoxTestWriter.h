#pragma once
// Writes voxel model files for the tests, chunk by chunk, so malformed files are made from the
// same pieces as good ones.

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace voxtest {

using Bytes = std::vector<uint8_t>;

struct Voxel {
    uint8_t x, y, z, index;
};

// Size and voxels in file axes (z up).
struct Model {
    int x, y, z;
    std::vector<Voxel> voxels;
};

using Palette = std::array<uint32_t, 256>;

inline void PutId(Bytes& b, const char* id) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(id[i]));
}
inline void PutInt(Bytes& b, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(u >> (8 * i)));
}
inline Bytes operator+(Bytes a, const Bytes& b) {
    a.reserve(a.size() + b.size());
    for (uint8_t v : b) a.push_back(v);
    return a;
}

// id, content size, children size, content, children.
inline Bytes Chunk(const char* id, const Bytes& content, const Bytes& children = {}) {
    Bytes b;
    PutId(b, id);
    PutInt(b, int32_t(content.size()));
    PutInt(b, int32_t(children.size()));
    return b + content + children;
}
inline Bytes SizeChunk(int x, int y, int z) {
    Bytes c;
    PutInt(c, x);
    PutInt(c, y);
    PutInt(c, z);
    return Chunk("SIZE", c);
}
inline Bytes XyziChunk(const std::vector<Voxel>& voxels) {
    Bytes c;
    PutInt(c, int32_t(voxels.size()));
    for (const Voxel& v : voxels)
        for (uint8_t part : {v.x, v.y, v.z, v.index}) c.push_back(part);
    return Chunk("XYZI", c);
}
inline Bytes PackChunk(int models) {
    Bytes c;
    PutInt(c, models);
    return Chunk("PACK", c);
}
inline Bytes RgbaChunk(const Palette& colours) {
    Bytes c;
    for (uint32_t v : colours) PutInt(c, int32_t(v));
    return Chunk("RGBA", c);
}
inline Bytes ModelChunks(const Model& m) {
    return SizeChunk(m.x, m.y, m.z) + XyziChunk(m.voxels);
}

// The header and a main chunk whose children size matches what follows.
inline Bytes File(const Bytes& mainChildren, int version = 150, const char* magic = "VOX ") {
    Bytes b;
    PutId(b, magic);
    PutInt(b, version);
    return b + Chunk("MAIN", {}, mainChildren);
}

inline Bytes Write(const std::vector<Model>& models, bool pack, const std::optional<Palette>& palette = {}) {
    Bytes children;
    if (pack) children = PackChunk(int(models.size()));
    for (const Model& m : models) children = children + ModelChunks(m);
    if (palette) children = children + RgbaChunk(*palette);
    return File(children);
}

// File colour i is 0xff000000 | i: its low byte names it.
inline Palette CountingPalette() {
    Palette p;
    for (uint32_t i = 0; i < 256; ++i) p[i] = 0xff000000u | i << 16 | i << 8 | i;
    return p;
}

inline void WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

inline std::string ScratchDir(const std::string& name) {
    const char* root = std::getenv("VG_TEST_TMP");
    auto p = std::filesystem::path(root && *root ? root : "/tmp/vg-test-tmp") / "world_vox" / name;
    std::filesystem::create_directories(p);
    return p.string();
}

// A small house on a lawn, 8 x 8 x 8 in file axes: grass floor, walls of two colours with a
// door gap, a roof; used wherever a model with some shape is needed.
inline Model House() {
    Model m{8, 8, 8, {}};
    for (uint8_t x = 0; x < 8; ++x)
        for (uint8_t y = 0; y < 8; ++y) m.voxels.push_back({x, y, 0, 10});
    for (uint8_t z = 1; z < 5; ++z)
        for (uint8_t x = 1; x < 7; ++x)
            for (uint8_t y = 1; y < 7; ++y) {
                const bool wall = x == 1 || x == 6 || y == 1 || y == 6;
                const bool door = y == 1 && (x == 3 || x == 4) && z < 4;
                if (wall && !door) m.voxels.push_back({x, y, z, uint8_t((x + y) % 2 ? 20 : 21)});
            }
    for (uint8_t x = 0; x < 8; ++x)
        for (uint8_t y = 0; y < 8; ++y) m.voxels.push_back({x, y, 5, 30});
    for (uint8_t x = 2; x < 6; ++x)
        for (uint8_t y = 2; y < 6; ++y) m.voxels.push_back({x, y, 6, 31});
    return m;
}

}  // namespace voxtest
