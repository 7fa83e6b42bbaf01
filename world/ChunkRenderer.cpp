#include "world/ChunkRenderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "world/BlockBase.h"
#include "world/Chunk.h"
#include "world/ChunkObject.h"
#include "world/World.h"
#include "world/WorldHooks.h"

namespace vg {

using engine::Color32;
using engine::Vector2;
using engine::Vector3;

std::vector<Vector3> ChunkRenderer::_vertices;
std::vector<Color32> ChunkRenderer::_colors;
std::vector<Vector2> ChunkRenderer::_uvs;
std::vector<engine::PackedUv> ChunkRenderer::_packedUvs;
std::vector<engine::PackedUv> ChunkRenderer::_packedUvs2;
bool ChunkRenderer::_uvOffAtlas = false;
std::array<std::vector<uint32_t>, 4> ChunkRenderer::_triangles;
std::vector<Vector3> ChunkRenderer::_colliderVertices;
std::vector<int32_t> ChunkRenderer::_colliderCorner;
std::vector<uint32_t> ChunkRenderer::_colliderCornerSlots;
std::vector<uint32_t> ChunkRenderer::_colliderSides;
bool ChunkRenderer::_anyColliderSide = false;
std::array<bool, 4> ChunkRenderer::_border{};
bool ChunkRenderer::_voxelBorder = false;
bool ChunkRenderer::_smoothLight = true;
std::vector<float> ChunkRenderer::_worldHeight;

namespace {

// Corners of faces only collided with lie on whole or half cell positions of the chunk (half
// blocks): one slot per point of that grid.
constexpr int kCornerGrid = 2 * Chunk::Size + 1;

enum Tile { kTileTop, kTileBottom, kTileFront, kTileBack, kTileLeft, kTileRight };

// Sprite quads of collapsed blocks (crossed planes reaching slightly past the cell).
constexpr float A = 0.04032f, B = 0.95968f, LO = -0.15f, HI = 1.15f;
const Vector3 kDiag[6][4] = {
    {{B, B, HI}, {B, B, LO}, {A, A, LO}, {A, A, HI}}, {{A, LO, A}, {A, HI, A}, {B, HI, B}, {B, LO, B}},
    {{A, B, HI}, {B, A, HI}, {B, A, LO}, {A, B, LO}}, {{LO, A, B}, {LO, B, A}, {HI, B, A}, {HI, A, B}},
    {{B, LO, A}, {A, LO, B}, {A, HI, B}, {B, HI, A}}, {{LO, B, B}, {HI, B, B}, {HI, A, A}, {LO, A, A}},
};

Vector2 TileOf(const BlockBase& base, int tile) {
    switch (tile) {
        case kTileTop:
            return base.TextureTopUV();
        case kTileBottom:
            return base.TextureBottomUV();
        case kTileFront:
            return base.TextureFrontUV();
        case kTileBack:
            return base.TextureBackUV();
        case kTileLeft:
            return base.TextureLeftUV();
        default:
            return base.TextureRightUV();
    }
}

// Two triangles of a quad, split along the diagonal between its dimmer pair of corners (0-2 on a tie).
void AppendQuad(std::vector<uint32_t>& tris, const std::array<uint32_t, 4>& v, const Color32* k) {
    auto sum = [](const Color32& c) { return int(c.r) + c.g + c.b; };
    if (sum(k[0]) + sum(k[2]) > sum(k[1]) + sum(k[3])) {
        tris.insert(tris.end(), {v[0], v[1], v[3], v[1], v[2], v[3]});
    } else {
        tris.insert(tris.end(), {v[0], v[1], v[2], v[2], v[3], v[0]});
    }
}

uint8_t ToChannel(float v) {
    return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f);
}

}  // namespace

struct ChunkRenderer::Face {
    FaceDirection direction;
    Vector3i normal;
    int axisA, axisB;  // in-plane axes
    Vector3 corners[4];
    Vector3i border[4];  // front, back, left, right neighbours (own layer)
    int divisor;
    int tile;
};

namespace {
using FD = ChunkRenderer::FaceDirection;
}

// Build order: Top, Front, Left, Back, Right, Bottom.
static const ChunkRenderer::Face kFaces[6] = {
    {FD::Top,
     {0, 1, 0},
     0,
     2,
     {{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}},
     {{0, 0, 1}, {0, 0, -1}, {-1, 0, 0}, {1, 0, 0}},
     4,
     kTileTop},
    {FD::Front,
     {0, 0, 1},
     0,
     1,
     {{1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {0, 0, 1}},
     {{0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}},
     4,
     kTileFront},
    {FD::Left,
     {1, 0, 0},
     1,
     2,
     {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}},
     {{0, 1, 0}, {0, -1, 0}, {0, 0, -1}, {0, 0, 1}},
     5,
     kTileLeft},
    {FD::Back,
     {0, 0, -1},
     0,
     1,
     {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}},
     {{0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}},
     4,
     kTileBack},
    {FD::Right,
     {-1, 0, 0},
     1,
     2,
     {{0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {0, 0, 0}},
     {{0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}},
     5,
     kTileRight},
    {FD::Bottom,
     {0, -1, 0},
     0,
     2,
     {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}},
     {{1, 0, 0}, {-1, 0, 0}, {0, 0, -1}, {0, 0, 1}},
     4,
     kTileBottom},
};

namespace {
constexpr int NormalAxis(const ChunkRenderer::Face& face) {
    return face.normal.x != 0 ? 0 : face.normal.y != 0 ? 1 : 2;
}
}  // namespace

void ChunkRenderer::SetupWorld(bool voxelBorder, std::vector<float> worldHeight) {
    _voxelBorder = voxelBorder;
    _worldHeight = std::move(worldHeight);
}

std::vector<float>& ChunkRenderer::WorldHeight() {
    return _worldHeight;
}

void ChunkRenderer::ClearMesh() {
    _vertices.clear();
    _colors.clear();
    _uvs.clear();
    _packedUvs.clear();
    _packedUvs2.clear();
    _uvOffAtlas = false;
    for (auto& t : _triangles) t.clear();
    _colliderVertices.clear();
    // Only the slots the last build filled go back to empty.
    constexpr size_t corners = size_t(kCornerGrid) * kCornerGrid * kCornerGrid;
    if (_colliderCorner.size() != corners) _colliderCorner.assign(corners, -1);
    for (uint32_t slot : _colliderCornerSlots) _colliderCorner[slot] = -1;
    _colliderCornerSlots.clear();
    // The merge clears every mark it covers; only a build cut short leaves some behind.
    if (_anyColliderSide || _colliderSides.empty())
        _colliderSides.assign(size_t(6) * Chunk::Size * Chunk::Size, 0);
    _anyColliderSide = false;
}

void ChunkRenderer::Free() {
    ClearMesh();
    _colliderCorner.clear();
    _colliderCorner.shrink_to_fit();
    _colliderCornerSlots.clear();
    _colliderCornerSlots.shrink_to_fit();
    _colliderSides.clear();
    _colliderSides.shrink_to_fit();
    _worldHeight.clear();
    _worldHeight.shrink_to_fit();
}

int ChunkRenderer::SelectSubMesh(BlockType t, bool colliderOnly) {
    if (colliderOnly) return ColliderOnly;
    if (BlockTypes::IsWater(t)) return WaterNoCollider;
    if (BlockTypes::IsCutout(t)) return CutoutNoCollider;
    return SolidBlockAndCollider;
}

uint8_t ChunkRenderer::GetMaxValue(const uint8_t* bytes, size_t count) {
    uint8_t m = 0;
    for (size_t i = 0; i < count; ++i) m = std::max(m, bytes[i]);
    return m;
}

bool ChunkRenderer::IsFaceRenderable(BlockVolume currentVolume, bool currentIsCutout, const Block& current,
                                     const Block& neighbour, FaceDirection direction) {
    const BlockType nt = neighbour.Type();
    const uint32_t nf = BlockTypes::Flags(ToByte(nt));
    if (nt == BlockType::WorldBound && direction != FaceDirection::Top) return false;
    if (!(nf & BlockTypes::kRender)) return true;
    if (!currentIsCutout && (nf & BlockTypes::kCutout)) return true;
    if (BlockTypes::Volume(nt) != BlockVolume::Full) return true;
    const bool currentWater = current.IsWater();
    if ((nf & BlockTypes::kSolid) && (nf & BlockTypes::kSeeThrough) && currentWater) return true;
    if (!(nf & BlockTypes::kSolid) && (!currentWater || !(nf & BlockTypes::kWater))) return true;
    if (currentVolume == BlockVolume::HalfBottom && direction == FaceDirection::Top) return true;
    if (currentVolume == BlockVolume::HalfTop && direction == FaceDirection::Bottom) return true;
    if (nf & BlockTypes::kCollapsed) return true;
    return BlockTypes::Get(nt).Has3DModel();
}

void ChunkRenderer::CalculateUVBorder(const Block& current, const Block& front, const Block& back,
                                      const Block& left, const Block& right) {
    const bool glass = current.Type() == BlockType::Glass_015;
    auto flag = [&](const Block& n) {
        return !n.IsSolid() || !n.ShouldRender() || (glass && n.IsSolid() && n.Type() != current.Type());
    };
    _border = {flag(front), flag(back), flag(left), flag(right)};
}

void ChunkRenderer::CreateFace(int submesh, Vector2 uv, const Vector3& pos, const Vector3* p,
                               const Color32* k) {
    const uint32_t n = uint32_t(_vertices.size());
    for (int i = 0; i < 4; ++i) _vertices.push_back(pos + p[i]);
    AppendQuad(_triangles[submesh], {n, n + 1, n + 2, n + 3}, k);
    _colors.insert(_colors.end(), k, k + 4);
    const float t = UvBlockSize, e = UvInset;
    const float u0 = uv.x + e, u1 = uv.x + t - e, v0 = uv.y + e, v1 = uv.y + t - e;
    _uvs.insert(_uvs.end(), {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}});
    // Packed as it is built; a tile off the atlas keeps the plain channel for the whole chunk.
    _uvOffAtlas = _uvOffAtlas || !(u0 >= 0.0f && u1 <= 1.0f && v0 >= 0.0f && v1 <= 1.0f);
    using engine::PackedUv;
    const uint16_t pu0 = PackedUv::Fraction(u0), pu1 = PackedUv::Fraction(u1);
    const uint16_t pv0 = PackedUv::Fraction(v0), pv1 = PackedUv::Fraction(v1);
    _packedUvs.insert(_packedUvs.end(), {{pu0, pv0}, {pu0, pv1}, {pu1, pv1}, {pu1, pv0}});
    // The border channel only ever holds these four values, all inside 0 to 1.
    constexpr uint16_t kEdge = 0, kInner = PackedUv::Fraction(0.06f), kFar = PackedUv::Fraction(0.94f),
                       kWhole = PackedUv::Fraction(1.0f);
    if (!_voxelBorder) {
        _packedUvs2.insert(_packedUvs2.end(),
                           {{kEdge, kEdge}, {kEdge, kWhole}, {kWhole, kWhole}, {kWhole, kEdge}});
    } else {
        const uint16_t g = _border[2] ? kEdge : kInner, d = _border[1] ? kEdge : kInner;
        const uint16_t f = _border[0] ? kWhole : kFar, r = _border[3] ? kWhole : kFar;
        _packedUvs2.insert(_packedUvs2.end(), {{g, d}, {g, f}, {r, f}, {r, d}});
    }
}

uint32_t ChunkRenderer::ColliderCorner(const Vector3& c) {
    // Every face that meets at a corner shares its vertex; a position off the grid (none is
    // built today) gets a vertex of its own.
    const Vector3 doubled = c * 2.0f;
    const int x = int(doubled.x), y = int(doubled.y), z = int(doubled.z);
    const bool onGrid = float(x) == doubled.x && float(y) == doubled.y && float(z) == doubled.z;
    constexpr int n = kCornerGrid;
    if (onGrid && x >= 0 && x < n && y >= 0 && y < n && z >= 0 && z < n) return GridCorner(x, y, z);
    _colliderVertices.push_back(c);
    return uint32_t(_colliderVertices.size() - 1);
}

uint32_t ChunkRenderer::GridCorner(int x2, int y2, int z2) {
    const uint32_t at = uint32_t(x2 + kCornerGrid * (y2 + kCornerGrid * z2));
    int32_t& slot = _colliderCorner[at];
    if (slot < 0) {
        slot = int32_t(_colliderVertices.size());
        _colliderVertices.push_back(Vector3(float(x2), float(y2), float(z2)) * 0.5f);
        _colliderCornerSlots.push_back(at);
    }
    return uint32_t(slot);
}

void ChunkRenderer::CreateColliderFace(const Vector3& pos, const Vector3* p, const Color32* k) {
    std::array<uint32_t, 4> v;
    for (int i = 0; i < 4; ++i) v[size_t(i)] = ColliderCorner(pos + p[i]);
    AppendQuad(_triangles[ColliderOnly], v, k);
}

namespace {

// The chunk and a one-cell ring around it, read once per build: kind and light (raised to the
// floor, as a block reads it) of every cell the faces and corners look at.
constexpr int kPad = Chunk::Size + 2;
constexpr int PadIndex(int lx, int ly, int lz) {
    return (lx + 1) + kPad * ((ly + 1) + kPad * (lz + 1));
}
constexpr int kStepX = 1, kStepY = kPad, kStepZ = kPad * kPad;

struct ChunkCells {
    uint8_t type[kPad * kPad * kPad];
    uint8_t light[kPad * kPad * kPad];

    void Read(const World& world, const Chunk& chunk) {
        const WorldCells& cells = world.Cells();
        const int wx0 = chunk.WX() - 1;
        for (int lz = -1; lz <= Chunk::Size; ++lz)
            for (int ly = -1; ly <= Chunk::Size; ++ly) {
                const int wy = chunk.WY() + ly, wz = chunk.WZ() + lz;
                const int at = PadIndex(-1, ly, lz);
                if (cells.Contains(wx0, wy, wz) && cells.Contains(wx0 + kPad - 1, wy, wz)) {
                    // The whole row lies inside: one run of the buffer.
                    const size_t c = cells.CellIndex(wx0, wy, wz);
                    // The same row one layer on is read a chunk's height of rows from now: ask
                    // for it early, as the layers lie far apart in the buffer.
                    if (wz + 1 < cells.sizeZ) {
                        const uint8_t* next =
                            cells.bytes + 2 * (c + size_t(cells.sizeX) * size_t(cells.sizeY));
                        __builtin_prefetch(next);
                        __builtin_prefetch(next + 2 * kPad - 1);
                    }
                    for (int i = 0; i < kPad; ++i) {
                        type[at + i] = cells.Type(c + size_t(i));
                        light[at + i] = std::max(cells.Light(c + size_t(i)), Block::MinLight);
                    }
                    continue;
                }
                for (int i = 0; i < kPad; ++i) {
                    const int wx = wx0 + i;
                    if (cells.Contains(wx, wy, wz)) {
                        const size_t c = cells.CellIndex(wx, wy, wz);
                        type[at + i] = cells.Type(c);
                        light[at + i] = std::max(cells.Light(c), Block::MinLight);
                    } else {
                        const Block b = world.Get(wx, wy, wz);
                        type[at + i] = ToByte(b.Type());
                        light[at + i] = b.Light();
                    }
                }
            }
    }
};

// Neighbour kinds that hide the face of a full block against them (unless they carry a model):
// rendered, solid, full, and neither cutout, see-through nor collapsed.
constexpr std::array<bool, 256> MakeHidingTable() {
    std::array<bool, 256> a{};
    constexpr uint32_t mask = BlockTypes::kRender | BlockTypes::kSolid | BlockTypes::kCutout |
                              BlockTypes::kSeeThrough | BlockTypes::kCollapsed;
    for (unsigned t = 0; t < 256; ++t)
        a[t] = (BlockTypeFlags::Compute(t) & mask) == (BlockTypes::kRender | BlockTypes::kSolid) &&
               BlockTypes::Volume(BlockType(t)) == BlockVolume::Full;
    return a;
}
constexpr std::array<bool, 256> kHidesFullFace = MakeHidingTable();

// What a build needs of a kind's configuration, looked up once per kind per build (the
// configuration can change between builds, never during one).
struct KindInfo {
    const BlockBase* base = nullptr;
    engine::Vector4 color{0};
    bool colored = false;
    bool has3DModel = false;
};

struct Kinds {
    std::array<KindInfo, 256> info;
    std::array<bool, 256> known{};
    const KindInfo& Of(uint8_t t) {
        if (!known[t]) {
            known[t] = true;
            KindInfo& k = info[t];
            k.base = &BlockTypes::Get(BlockType(t));
            k.color = k.base->EmissiveColor();
            k.colored = k.color != engine::Vector4(0);
            k.has3DModel = k.base->Has3DModel();
        }
        return info[t];
    }
};

}  // namespace

struct ChunkRenderer::Build {
    ChunkCells cells;
    Kinds kinds;
};

bool ChunkRenderer::FaceVisible(Build& build, uint8_t current, uint8_t neighbour, FaceDirection direction) {
    const uint32_t nf = BlockTypes::Flags(neighbour);
    const uint32_t cf = BlockTypes::Flags(current);
    if (neighbour == ToByte(BlockType::WorldBound) && direction != FaceDirection::Top) return false;
    if (!(nf & BlockTypes::kRender)) return true;
    if (!(cf & BlockTypes::kCutout) && (nf & BlockTypes::kCutout)) return true;
    if (BlockTypes::Volume(BlockType(neighbour)) != BlockVolume::Full) return true;
    const bool currentWater = (cf & BlockTypes::kWater) != 0;
    if ((nf & BlockTypes::kSolid) && (nf & BlockTypes::kSeeThrough) && currentWater) return true;
    if (!(nf & BlockTypes::kSolid) && (!currentWater || !(nf & BlockTypes::kWater))) return true;
    const BlockVolume volume = BlockTypes::Volume(BlockType(current));
    if (volume == BlockVolume::HalfBottom && direction == FaceDirection::Top) return true;
    if (volume == BlockVolume::HalfTop && direction == FaceDirection::Bottom) return true;
    if (nf & BlockTypes::kCollapsed) return true;
    return build.kinds.Of(neighbour).has3DModel;
}

void ChunkRenderer::BuildFace(Build& build, const Face& face, int x, int y, int z) {
    _border = {};
    const ChunkCells& cells = build.cells;
    const int p = PadIndex(x, y, z);
    const int step[3] = {kStepX, kStepY, kStepZ};
    const int f = p + face.normal.x * kStepX + face.normal.y * kStepY + face.normal.z * kStepZ;
    const uint8_t type = cells.type[p];
    const uint32_t flags = BlockTypes::Flags(type);
    const KindInfo& kind = build.kinds.Of(type);
    Color32 colors[4];
    if (_smoothLight && (flags & BlockTypes::kSmoothLight)) {
        const bool emissive = kind.base->IsEmissive();
        for (int c = 0; c < 4; ++c) {
            const int a = (face.corners[c][face.axisA] > 0.5f ? 1 : -1) * step[face.axisA];
            const int b = (face.corners[c][face.axisB] > 0.5f ? 1 : -1) * step[face.axisB];
            const int sum = cells.light[f] + cells.light[f + a] + cells.light[f + b] + cells.light[f + a + b];
            const float l = float(sum / face.divisor) / 255.0f;
            engine::Vector4 col(l);
            if (!emissive) {
                const KindInfo* k[7] = {
                    &build.kinds.Of(cells.type[f]),        &build.kinds.Of(cells.type[f + a]),
                    &build.kinds.Of(cells.type[f + b]),    &build.kinds.Of(cells.type[f + a + b]),
                    &build.kinds.Of(cells.type[p + a]),    &build.kinds.Of(cells.type[p + b]),
                    &build.kinds.Of(cells.type[p + a + b])};
                // Adding zero changes nothing; otherwise the sums keep their order.
                if (k[0]->colored || k[1]->colored || k[2]->colored || k[3]->colored || k[4]->colored ||
                    k[5]->colored || k[6]->colored) {
                    col += k[0]->color + k[1]->color + k[2]->color + k[3]->color;
                    col += k[4]->color;
                    col += k[5]->color;
                    col += k[6]->color;
                }
            }
            colors[c] = {ToChannel(col.r), ToChannel(col.g), ToChannel(col.b), ToChannel(col.a)};
        }
    } else {
        const uint8_t l = ToChannel(cells.light[f] / 255.0f);
        for (auto& c : colors) c = {l, l, l, l};
    }
    if (_voxelBorder && !(BlockTypes::Flags(cells.type[f]) & BlockTypes::kSolid)) {
        auto n = [&](int i) {
            return cells
                .type[p + face.border[i].x * kStepX + face.border[i].y * kStepY + face.border[i].z * kStepZ];
        };
        const bool glass = type == ToByte(BlockType::Glass_015);
        auto flag = [&](uint8_t t) {
            const uint32_t nf = BlockTypes::Flags(t);
            return !(nf & BlockTypes::kSolid) || !(nf & BlockTypes::kRender) ||
                   (glass && (nf & BlockTypes::kSolid) && t != type);
        };
        _border = {flag(n(0)), flag(n(1)), flag(n(2)), flag(n(3))};
    }
    Vector3 corners[4];
    std::copy(face.corners, face.corners + 4, corners);
    const BlockVolume volume = BlockTypes::Volume(BlockType(type));
    for (auto& c : corners) {
        if (volume == BlockVolume::HalfTop && (face.direction == FaceDirection::Bottom || c.y == 0))
            c.y = 0.5f;
        if (volume == BlockVolume::HalfBottom && (face.direction == FaceDirection::Top || c.y == 1))
            c.y = 0.5f;
    }
    const Vector2 tile = TileOf(*kind.base, face.tile);
    const Vector3 pos{float(x), float(y), float(z)};
    const int submesh = SelectSubMesh(BlockType(type), false);
    CreateFace(submesh, tile, pos, corners, colors);
    const bool collides = submesh == SolidBlockAndCollider || (flags & BlockTypes::kCutoutCollision);
    if (!collides) return;
    if (volume == BlockVolume::Full)
        MarkColliderSide(int(&face - kFaces), x, y, z);
    else
        CreateColliderFace(pos, submesh == SolidBlockAndCollider ? corners : face.corners, colors);
}

void ChunkRenderer::MarkColliderSide(int faceIndex, int x, int y, int z) {
    constexpr int S = Chunk::Size;
    static_assert(S <= 32, "a row of cells is one 32-bit mask");
    const Face& face = kFaces[faceIndex];
    const int cell[3] = {x, y, z};
    const int layer = cell[NormalAxis(face)];
    _colliderSides[size_t((faceIndex * S + layer) * S + cell[face.axisA])] |= 1u << cell[face.axisB];
    _anyColliderSide = true;
}

void ChunkRenderer::MergeColliderSides() {
    constexpr int S = Chunk::Size;
    const Color32 even[4] = {};
    for (int d = 0; d < 6; ++d) {
        const Face& face = kFaces[d];
        const int normalAxis = NormalAxis(face);
        // Which of the cell's sides along each axis every corner of this face lies on.
        struct CornerSides {
            int normal;
            bool alongA, alongB;
        } corners[4];
        for (int c = 0; c < 4; ++c)
            corners[c] = {face.corners[c][normalAxis] > 0.5f ? 1 : 0, face.corners[c][face.axisA] > 0.5f,
                          face.corners[c][face.axisB] > 0.5f};
        for (int layer = 0; layer < S; ++layer) {
            uint32_t* rows = &_colliderSides[size_t((d * S + layer) * S)];
            if (std::all_of(rows, rows + S, [](uint32_t row) { return row == 0; })) continue;
            for (int a = 0; a < S; ++a)
                while (rows[a]) {
                    // The first run of cells in this row, then as many rows on as hold all of it.
                    const int b = std::countr_zero(rows[a]);
                    const int w = std::countr_one(rows[a] >> b);
                    const uint32_t run = (w >= 32 ? ~0u : ((1u << w) - 1)) << b;
                    int h = 1;
                    while (a + h < S && (rows[a + h] & run) == run) ++h;
                    for (int i = 0; i < h; ++i) rows[a + i] &= ~run;
                    // The side's own corners, stretched over the rectangle (same winding), on
                    // the corner grid of half cells.
                    std::array<uint32_t, 4> v;
                    for (int c = 0; c < 4; ++c) {
                        const CornerSides& k = corners[c];
                        int at[3];
                        at[normalAxis] = 2 * (layer + k.normal);
                        at[face.axisA] = 2 * (k.alongA ? a + h : a);
                        at[face.axisB] = 2 * (k.alongB ? b + w : b);
                        v[size_t(c)] = GridCorner(at[0], at[1], at[2]);
                    }
                    AppendQuad(_triangles[ColliderOnly], v, even);
                }
        }
    }
    _anyColliderSide = false;  // every mark is covered and cleared
}

void ChunkRenderer::CreateSpriteBlock(Build& build, const uint8_t* lights, int x, int y, int z) {
    const uint8_t m = GetMaxValue(lights, 6);
    const Color32 colors[4] = {{m, m, m, m}, {m, m, m, m}, {m, m, m, m}, {m, m, m, m}};
    _border = {};
    const Vector3 pos{float(x), float(y), float(z)};
    const uint8_t type = build.cells.type[PadIndex(x, y, z)];
    const int submesh = SelectSubMesh(BlockType(type), false);
    const Vector2 tile = build.kinds.Of(type).base->TextureTopUV();
    auto& hooks = WorldHooks::Get();
    const bool lowEnd = hooks.isLowEndDevice && hooks.isLowEndDevice();
    for (int q = 0; q < 6; ++q) {
        if (lowEnd && (q == 2 || q == 3)) continue;
        CreateFace(submesh, tile, pos, kDiag[q], colors);
    }
    // The cell's box for collision, without the sides against another collapsed block: those
    // lie inside the leaves' solid and nothing outside can reach them. (Every collapsed kind
    // builds its own box, or is buried in collapsed blocks that do.)
    // The box's sides are the cell's sides in build order (top, front, left, back, right, bottom).
    const int p = PadIndex(x, y, z);
    const int across[6] = {p + kStepY, p + kStepZ, p + kStepX, p - kStepZ, p - kStepX, p - kStepY};
    for (int d = 0; d < 6; ++d)
        if (!(BlockTypes::Flags(build.cells.type[across[d]]) & BlockTypes::kCollapsed))
            MarkColliderSide(d, x, y, z);
}

void ChunkRenderer::Render(Chunk& chunk, ChunkObject& chunkObject, bool skipCustomModelLight) {
    engine::MeshFilter* filter = chunkObject.ChunkMesh();
    MeshColliderData* collider = chunkObject.ChunkCollider();
    // One mesh is drawn and collided with: its geometry is held once.
    std::shared_ptr<engine::Mesh> mesh = filter && filter->mesh ? filter->mesh
                                         : collider && collider->sharedMesh
                                             ? collider->sharedMesh
                                             : std::make_shared<engine::Mesh>();
    mesh->dynamic = true;
    ClearMesh();

    thread_local std::unique_ptr<Build> scratch;
    if (!scratch) scratch = std::make_unique<Build>();
    Build& build = *scratch;
    build.kinds.known = {};
    World& world = chunk.GetWorld();
    build.cells.Read(world, chunk);
    const uint8_t* type = build.cells.type;
    const uint8_t* light = build.cells.light;

    const bool anyModels = Block::ModelReferenceCount() > 0;
    for (int lx = 0; lx < Chunk::Size; ++lx)
        for (int ly = 0; ly < Chunk::Size; ++ly)
            for (int lz = 0; lz < Chunk::Size; ++lz) {
                const int p = PadIndex(lx, ly, lz);
                // Spawning or removing a model rewrites cells (its fill area): read them again.
                if (build.kinds.Of(type[p]).has3DModel) {
                    Block b = chunk.Get(lx, ly, lz);
                    const bool had = b.HasModelInstance();
                    b.Spawn3DModel(skipCustomModelLight);
                    b.Set3DModelLight();
                    if (!had) build.cells.Read(world, chunk);
                } else if (anyModels) {
                    Block b = chunk.Get(lx, ly, lz);
                    if (b.HasModelInstance()) {
                        b.Destroy3DModel();
                        build.cells.Read(world, chunk);
                    }
                }
                const uint8_t t = type[p];
                const uint32_t flags = BlockTypes::Flags(t);
                if (!(flags & BlockTypes::kRender) || !(flags & (BlockTypes::kSolid | BlockTypes::kWater)))
                    continue;
                // In build order: top, front, left, back, right, bottom.
                const int n[6] = {p + kStepY, p + kStepZ, p + kStepX, p - kStepZ, p - kStepX, p - kStepY};
                if (flags & BlockTypes::kCollapsed) {
                    bool buried = true;
                    for (int i : n) buried = buried && (BlockTypes::Flags(type[i]) & BlockTypes::kCollapsed);
                    if (!buried) {
                        // Left, right, top, bottom, front, back.
                        const uint8_t lights[6] = {light[n[2]], light[n[4]], light[n[0]],
                                                   light[n[5]], light[n[1]], light[n[3]]};
                        CreateSpriteBlock(build, lights, lx, ly, lz);
                    }
                    continue;
                }
                const bool full = BlockTypes::Volume(BlockType(t)) == BlockVolume::Full;
                for (int i = 0; i < 6; ++i) {
                    const uint8_t nt = type[n[i]];
                    // The common case, stone against stone, without the whole rule list.
                    if (full && kHidesFullFace[nt] && !build.kinds.Of(nt).has3DModel) continue;
                    if (FaceVisible(build, t, nt, kFaces[i].direction))
                        BuildFace(build, kFaces[i], lx, ly, lz);
                }
            }

    if (_anyColliderSide) MergeColliderSides();
    // The drawn vertices, then the corners only collided with (no drawing channels).
    const uint32_t drawn = uint32_t(_vertices.size());
    mesh->vertices.clear();
    mesh->vertices.reserve(_vertices.size() + _colliderVertices.size());
    mesh->vertices.insert(mesh->vertices.end(), _vertices.begin(), _vertices.end());
    mesh->vertices.insert(mesh->vertices.end(), _colliderVertices.begin(), _colliderVertices.end());
    mesh->colliderOnlyFrom = drawn;
    for (auto& i : _triangles[ColliderOnly]) i += drawn;
    mesh->colors = _colors;
    // The texture channels packed to a quarter of their size; a tile off the atlas keeps the
    // first one plain, as built.
    if (_uvOffAtlas) {
        mesh->uv = _uvs;
        std::vector<engine::PackedUv>().swap(mesh->packedUv);
    } else {
        mesh->packedUv = _packedUvs;
        if (!mesh->uv.empty()) std::vector<Vector2>().swap(mesh->uv);
    }
    mesh->packedUv2 = _packedUvs2;
    if (!mesh->uv2.empty()) std::vector<Vector2>().swap(mesh->uv2);
    mesh->normals.clear();
    // Three drawn parts (one per material), and the collider's part: every side that collides,
    // merged where it can be, which has no material and is not drawn.
    mesh->SetSubMeshCount(4);
    for (int i = 0; i < 4; ++i) mesh->subMeshes[size_t(i)] = _triangles[size_t(i)];
    mesh->colliderParts = {size_t(ColliderOnly)};
    mesh->RecalculateBounds();
    mesh->MarkChanged();
    if (filter) filter->mesh = mesh;
    if (collider) {
        // Re-enabling forces the physics side to rebuild its shape.
        collider->SetEnabled(false);
        collider->Assign(mesh);
        collider->SetEnabled(true);
    }
}

}  // namespace vg
