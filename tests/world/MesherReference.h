/*
 * Turns the cells of one chunk into vertex, color and texture lists and four index lists. Render
 * walks the cells and sends collapsed blocks to Sprite and the visible sides of other blocks to
 * BuildFace; both end in Face, which appends one quad. They must set `_border` before calling it,
 * because Face reads it for the second texture channel. The order of cells and sides decides the
 * order of the lists, so changing a loop changes the result. Nothing clears `out`, so each chunk
 * needs a new Mesher.
 */
#pragma once
// The chunk mesher written the plain way, one block handle per read: the fast mesher must build
// exactly these lists (models aside: the worlds it is compared on have none).

#include <algorithm>
#include <array>
#include <vector>

#include "world/BlockBase.h"
#include "world/Chunk.h"
#include "world/ChunkRenderer.h"
#include "world/World.h"
#include "world/WorldHooks.h"

namespace worldtest::reference {

using engine::Color32;
using engine::Vector2;
using engine::Vector3;
using vg::Block;
using vg::BlockType;
using vg::Chunk;
using vg::ChunkRenderer;
using FD = ChunkRenderer::FaceDirection;

// The four vertex lists run in parallel, with four entries per quad. `triangles` is indexed by
// submesh; the last list holds faces that are collided with but not drawn.
struct MeshLists {
    std::vector<Vector3> vertices;
    std::vector<Color32> colors;
    std::vector<Vector2> uvs, uvs2;
    std::array<std::vector<uint32_t>, 4> triangles;
};

// `axisA` and `axisB` are the two axes lying in the face. `corners` and `border` belong together:
// corners run (low u, low v), (low u, high v), (high u, high v), (high u, low v), and `border`
// names the neighbours at high v, low v, low u and high u.
struct RefFace {
    FD direction;
    vg::Vector3i normal;
    int axisA, axisB;
    Vector3 corners[4];
    vg::Vector3i border[4];
    int divisor;
    int tile;  // top, bottom, front, back, left, right
};

// Render pairs this table with its neighbour array by index, so both must keep the order top,
// front, left, back, right, bottom.
inline const RefFace kRefFaces[6] = {
    {FD::Top,
     {0, 1, 0},
     0,
     2,
     {{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}},
     {{0, 0, 1}, {0, 0, -1}, {-1, 0, 0}, {1, 0, 0}},
     4,
     0},
    {FD::Front,
     {0, 0, 1},
     0,
     1,
     {{1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {0, 0, 1}},
     {{0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}},
     4,
     2},
    {FD::Left,
     {1, 0, 0},
     1,
     2,
     {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}},
     {{0, 1, 0}, {0, -1, 0}, {0, 0, -1}, {0, 0, 1}},
     5,
     4},
    {FD::Back,
     {0, 0, -1},
     0,
     1,
     {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}},
     {{0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}},
     4,
     3},
    {FD::Right,
     {-1, 0, 0},
     1,
     2,
     {{0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {0, 0, 0}},
     {{0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}},
     5,
     5},
    {FD::Bottom,
     {0, -1, 0},
     0,
     2,
     {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}},
     {{1, 0, 0}, {-1, 0, 0}, {0, 0, -1}, {0, 0, 1}},
     4,
     1},
};

// The sprite quads stick out of the cell by 0.15 at two ends, from -0.15 to 1.15. Across, the
// diagonal from A to B measures 0.91936 * 1.41421, also about 1.3, so they are nearly square.
constexpr float A = 0.04032f, B = 0.95968f, LO = -0.15f, HI = 1.15f;
inline const Vector3 kRefDiag[6][4] = {
    {{B, B, HI}, {B, B, LO}, {A, A, LO}, {A, A, HI}}, {{A, LO, A}, {A, HI, A}, {B, HI, B}, {B, LO, B}},
    {{A, B, HI}, {B, A, HI}, {B, A, LO}, {A, B, LO}}, {{LO, A, B}, {LO, B, A}, {HI, B, A}, {HI, A, B}},
    {{B, LO, A}, {A, LO, B}, {A, HI, B}, {B, HI, A}}, {{LO, B, B}, {HI, B, B}, {HI, A, A}, {LO, A, A}},
};
inline const Vector3 kRefCube[6][4] = {
    {{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}}, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}},
    {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}}, {{0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {0, 0, 0}},
    {{1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {0, 0, 1}}, {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}},
};

// Clamps first, because summed light and colors can pass 1 and would not fit a byte. The fraction
// is cut off, not rounded: 0.5 gives 127.
inline uint8_t Channel(float v) {
    return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f);
}

inline Vector2 Tile(const Block& b, int tile) {
    switch (tile) {
        case 0:
            return b.TextureTopUV();
        case 1:
            return b.TextureBottomUV();
        case 2:
            return b.TextureFrontUV();
        case 3:
            return b.TextureBackUV();
        case 4:
            return b.TextureLeftUV();
        default:
            return b.TextureRightUV();
    }
}

class Mesher {
public:
    MeshLists out;

    void Render(Chunk& chunk) {
        for (int lx = 0; lx < 8; ++lx)
            for (int ly = 0; ly < 8; ++ly)
                for (int lz = 0; lz < 8; ++lz) {
                    Block b = chunk.Get(lx, ly, lz);
                    if (!b.ShouldRender() || !(b.IsSolid() || b.IsWater())) continue;
                    // At the chunk's sides these reads use local coordinates -1 and 8, one cell
                    // past the chunk.
                    const Block top = chunk.Get(lx, ly + 1, lz), front = chunk.Get(lx, ly, lz + 1),
                                left = chunk.Get(lx + 1, ly, lz), back = chunk.Get(lx, ly, lz - 1),
                                right = chunk.Get(lx - 1, ly, lz), bottom = chunk.Get(lx, ly - 1, lz);
                    if (b.IsCollapsedBlock()) {
                        // A collapsed block enclosed by six others like it builds nothing, not
                        // even collider faces. A single other neighbour is enough for the whole
                        // sprite.
                        if (!(top.IsCollapsedBlock() && front.IsCollapsedBlock() && left.IsCollapsedBlock() &&
                              back.IsCollapsedBlock() && right.IsCollapsedBlock() &&
                              bottom.IsCollapsedBlock()))
                            Sprite({left.Light(), right.Light(), top.Light(), bottom.Light(), front.Light(),
                                    back.Light()},
                                   b, lx, ly, lz);
                        continue;
                    }
                    // Same order as kRefFaces, or a side would be tested against the wrong
                    // neighbour.
                    const Block* n[6] = {&top, &front, &left, &back, &right, &bottom};
                    for (int i = 0; i < 6; ++i)
                        if (ChunkRenderer::IsFaceRenderable(b.Volume(), b.IsCutout(), b, *n[i],
                                                            kRefFaces[i].direction))
                            BuildFace(kRefFaces[i], b, chunk, lx, ly, lz);
                }
    }

private:
    // True means the face's edge on that side gets no inset. The order is that of RefFace::border.
    std::array<bool, 4> _border{};

    void Face(int submesh, Vector2 uv, const Vector3& pos, const Vector3* p, const Color32* k) {
        const uint32_t n = uint32_t(out.vertices.size());
        for (int i = 0; i < 4; ++i) out.vertices.push_back(pos + p[i]);
        auto sum = [](const Color32& c) { return int(c.r) + c.g + c.b; };
        auto& tris = out.triangles[size_t(submesh)];
        // Cuts the quad along the darker diagonal. With corners 0 and 2 at grey 200 and the others
        // at 100, 1200 > 600 makes 1-3 the shared edge. A tie cuts along 0-2, and alpha does not
        // count.
        if (sum(k[0]) + sum(k[2]) > sum(k[1]) + sum(k[3])) {
            tris.insert(tris.end(), {n, n + 1, n + 3, n + 1, n + 2, n + 3});
        } else {
            tris.insert(tris.end(), {n, n + 1, n + 2, n + 2, n + 3, n});
        }
        out.colors.insert(out.colors.end(), k, k + 4);
        const float t = ChunkRenderer::UvBlockSize, e = ChunkRenderer::UvInset;
        out.uvs.insert(out.uvs.end(), {{uv.x + e, uv.y + e},
                                       {uv.x + e, uv.y + t - e},
                                       {uv.x + t - e, uv.y + t - e},
                                       {uv.x + t - e, uv.y + e}});
        if (!ChunkRenderer::VoxelBorder()) {
            out.uvs2.insert(out.uvs2.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        } else {
            // Unmarked sides stop at 0.06 or 0.94, marked ones run to 0 or 1. With only
            // `_border[0]` set, v goes from 0.06 to 1 and u from 0.06 to 0.94.
            const float g = _border[2] ? 0 : 0.06f, d = _border[1] ? 0 : 0.06f;
            const float f = _border[0] ? 1 : 0.94f, r = _border[3] ? 1 : 0.94f;
            out.uvs2.insert(out.uvs2.end(), {{g, d}, {g, f}, {r, f}, {r, d}});
        }
    }

    void BuildFace(const RefFace& face, const Block& block, Chunk& chunk, int x, int y, int z) {
        _border = {};
        const vg::Vector3i f{x + face.normal.x, y + face.normal.y, z + face.normal.z};
        // The cell in front of the face, whose light falls on it; the block's own light is not
        // used.
        const Block fb0 = chunk.Get(f.x, f.y, f.z);
        Color32 colors[4];
        if (ChunkRenderer::SmoothLight() && block.UseSmoothLight()) {
            for (int c = 0; c < 4; ++c) {
                // `a` and `b` step from the face's middle towards this corner. For the top face's
                // corner (0, 1, 1) they are (-1, 0, 0) and (0, 0, 1), so the corner mixes the
                // front cell with the two beside it and the one diagonally between.
                vg::Vector3i a{0, 0, 0}, b{0, 0, 0};
                (&a.x)[face.axisA] = face.corners[c][face.axisA] > 0.5f ? 1 : -1;
                (&b.x)[face.axisB] = face.corners[c][face.axisB] > 0.5f ? 1 : -1;
                const Block fa = chunk.Get(f.x + a.x, f.y + a.y, f.z + a.z);
                const Block fb = chunk.Get(f.x + b.x, f.y + b.y, f.z + b.z);
                const Block fab = chunk.Get(f.x + a.x + b.x, f.y + a.y + b.y, f.z + a.z + b.z);
                const int sum = fb0.Light() + fa.Light() + fb.Light() + fab.Light();
                // A whole-number division, before the step to float. Four cells at 255 give 1020 /
                // 4 = 255, but 1020 / 5 = 204 on the left and right faces, which come out darker.
                engine::Vector4 col(float(sum / face.divisor) / 255.0f);
                if (!block.IsEmissive()) {
                    // Seven cells add their color: four in front of the face and three in the
                    // block's own layer. Keep the order of the additions, since float sums rounded
                    // in another order can end in a different byte.
                    col += fb0.GetColor() + fa.GetColor() + fb.GetColor() + fab.GetColor();
                    col += chunk.Get(x + a.x, y + a.y, z + a.z).GetColor();
                    col += chunk.Get(x + b.x, y + b.y, z + b.z).GetColor();
                    col += chunk.Get(x + a.x + b.x, y + a.y + b.y, z + a.z + b.z).GetColor();
                }
                colors[c] = {Channel(col.r), Channel(col.g), Channel(col.b), Channel(col.a)};
            }
        } else {
            // Flat light has no divisor, so left and right faces are as bright as the rest.
            const uint8_t l = Channel(fb0.Light() / 255.0f);
            for (auto& c : colors) c = {l, l, l, l};
        }
        // With a solid cell in front, all four sides stay unmarked and get the inset.
        if (ChunkRenderer::VoxelBorder() && !fb0.IsSolid()) {
            const bool glass = block.Type() == BlockType::Glass_015;
            for (int i = 0; i < 4; ++i) {
                const Block n = chunk.Get(x + face.border[i].x, y + face.border[i].y, z + face.border[i].z);
                // Glass also counts a solid neighbour of another kind as an open side; other
                // blocks do not.
                _border[size_t(i)] =
                    !n.IsSolid() || !n.ShouldRender() || (glass && n.IsSolid() && n.Type() != block.Type());
            }
        }
        Vector3 corners[4];
        std::copy(face.corners, face.corners + 4, corners);
        for (auto& p : corners) {
            // An upper half block fills y from 0.5 to 1, a lower one from 0 to 0.5. Only positions
            // move, so a half-high side still shows its whole tile.
            if (block.Volume() == vg::BlockVolume::HalfTop && (face.direction == FD::Bottom || p.y == 0))
                p.y = 0.5f;
            if (block.Volume() == vg::BlockVolume::HalfBottom && (face.direction == FD::Top || p.y == 1))
                p.y = 0.5f;
        }
        const Vector2 tile = Tile(block, face.tile);
        const Vector3 pos{float(x), float(y), float(z)};
        Face(ChunkRenderer::SelectSubMesh(block.Type(), false), tile, pos, corners, colors);
        // Uses the table's corners and not the adjusted ones, so the collider face keeps its full
        // height.
        if (block.IsCutoutCollision()) Face(ChunkRenderer::ColliderOnly, tile, pos, face.corners, colors);
    }

    void Sprite(std::array<uint8_t, 6> lights, const Block& block, int x, int y, int z) {
        // One light for the whole sprite, the brightest of the six neighbours. With equal corners,
        // Face always cuts these quads along 0-2.
        const uint8_t m = *std::max_element(lights.begin(), lights.end());
        const Color32 colors[4] = {{m, m, m, m}, {m, m, m, m}, {m, m, m, m}, {m, m, m, m}};
        _border = {};
        const Vector3 pos{float(x), float(y), float(z)};
        auto& hooks = vg::WorldHooks::Get();
        // The hook may be unset, which counts as not low-end.
        const bool lowEnd = hooks.isLowEndDevice && hooks.isLowEndDevice();
        for (int q = 0; q < 6; ++q) {
            // Leaves four quads: the two upright ones and one each along x and z.
            if (lowEnd && (q == 2 || q == 3)) continue;
            Face(ChunkRenderer::SelectSubMesh(block.Type(), false), block.TextureTopUV(), pos, kRefDiag[q],
                 colors);
        }
        // The collider gets the full cube, whichever neighbours are there and on low-end devices
        // too. Tile and colors are passed only to keep the vertex lists the same length.
        for (auto& face : kRefCube)
            Face(ChunkRenderer::ColliderOnly, block.TextureTopUV(), pos, face, colors);
    }
};

}  // namespace worldtest::reference
