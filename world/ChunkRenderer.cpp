#include "world/ChunkRenderer.h"

#include <algorithm>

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
std::vector<Vector2> ChunkRenderer::_uvs2;
std::array<std::vector<uint32_t>, 4> ChunkRenderer::_triangles;
std::array<bool, 4> ChunkRenderer::_border{};
bool ChunkRenderer::_voxelBorder = false;
bool ChunkRenderer::_smoothLight = true;
std::vector<float> ChunkRenderer::_worldHeight;

namespace {

enum Tile { kTileTop, kTileBottom, kTileFront, kTileBack, kTileLeft, kTileRight };

// Sprite quads of collapsed blocks (crossed planes reaching slightly past the cell).
constexpr float A = 0.04032f, B = 0.95968f, LO = -0.15f, HI = 1.15f;
const Vector3 kDiag[6][4] = {
    {{B, B, HI}, {B, B, LO}, {A, A, LO}, {A, A, HI}}, {{A, LO, A}, {A, HI, A}, {B, HI, B}, {B, LO, B}},
    {{A, B, HI}, {B, A, HI}, {B, A, LO}, {A, B, LO}}, {{LO, A, B}, {LO, B, A}, {HI, B, A}, {HI, A, B}},
    {{B, LO, A}, {A, LO, B}, {A, HI, B}, {B, HI, A}}, {{LO, B, B}, {HI, B, B}, {HI, A, A}, {LO, A, A}},
};
const Vector3 kCubeFaces[6][4] = {
    {{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}}, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}},
    {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}}, {{0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {0, 0, 0}},
    {{1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {0, 0, 1}}, {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}},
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
    _uvs2.clear();
    for (auto& t : _triangles) t.clear();
}

void ChunkRenderer::Free() {
    ClearMesh();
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
    auto sum = [](const Color32& c) { return int(c.r) + c.g + c.b; };
    auto& tris = _triangles[submesh];
    if (sum(k[0]) + sum(k[2]) > sum(k[1]) + sum(k[3])) {
        tris.insert(tris.end(), {n, n + 1, n + 3, n + 1, n + 2, n + 3});
    } else {
        tris.insert(tris.end(), {n, n + 1, n + 2, n + 2, n + 3, n});
    }
    _colors.insert(_colors.end(), k, k + 4);
    const float t = UvBlockSize, e = UvInset;
    _uvs.insert(_uvs.end(), {{uv.x + e, uv.y + e},
                             {uv.x + e, uv.y + t - e},
                             {uv.x + t - e, uv.y + t - e},
                             {uv.x + t - e, uv.y + e}});
    if (!_voxelBorder) {
        _uvs2.insert(_uvs2.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    } else {
        const float g = _border[2] ? 0 : 0.06f, d = _border[1] ? 0 : 0.06f;
        const float f = _border[0] ? 1 : 0.94f, r = _border[3] ? 1 : 0.94f;
        _uvs2.insert(_uvs2.end(), {{g, d}, {g, f}, {r, f}, {r, d}});
    }
}

void ChunkRenderer::BuildFace(const Face& face, const Block& block, Chunk& chunk, int x, int y, int z) {
    _border = {};
    const Vector3i f{x + face.normal.x, y + face.normal.y, z + face.normal.z};
    const Block faceBlock = chunk.Get(f.x, f.y, f.z);
    const BlockType type = block.Type();
    Color32 colors[4];
    if (_smoothLight && block.UseSmoothLight()) {
        const bool emissive = block.IsEmissive();
        for (int c = 0; c < 4; ++c) {
            Vector3i a{0, 0, 0}, b{0, 0, 0};
            (&a.x)[face.axisA] = face.corners[c][face.axisA] > 0.5f ? 1 : -1;
            (&b.x)[face.axisB] = face.corners[c][face.axisB] > 0.5f ? 1 : -1;
            const Block fa = chunk.Get(f.x + a.x, f.y + a.y, f.z + a.z);
            const Block fb = chunk.Get(f.x + b.x, f.y + b.y, f.z + b.z);
            const Block fab = chunk.Get(f.x + a.x + b.x, f.y + a.y + b.y, f.z + a.z + b.z);
            const int sum = faceBlock.Light() + fa.Light() + fb.Light() + fab.Light();
            const float l = float(sum / face.divisor) / 255.0f;
            engine::Vector4 col(l);
            if (!emissive) {
                col += faceBlock.GetColor() + fa.GetColor() + fb.GetColor() + fab.GetColor();
                col += chunk.Get(x + a.x, y + a.y, z + a.z).GetColor();
                col += chunk.Get(x + b.x, y + b.y, z + b.z).GetColor();
                col += chunk.Get(x + a.x + b.x, y + a.y + b.y, z + a.z + b.z).GetColor();
            }
            colors[c] = {ToChannel(col.r), ToChannel(col.g), ToChannel(col.b), ToChannel(col.a)};
        }
    } else {
        const uint8_t l = ToChannel(faceBlock.Light() / 255.0f);
        for (auto& c : colors) c = {l, l, l, l};
    }
    if (_voxelBorder && !faceBlock.IsSolid()) {
        auto n = [&](int i) {
            return chunk.Get(x + face.border[i].x, y + face.border[i].y, z + face.border[i].z);
        };
        CalculateUVBorder(block, n(0), n(1), n(2), n(3));
    }
    Vector3 corners[4];
    std::copy(face.corners, face.corners + 4, corners);
    const BlockVolume volume = block.Volume();
    for (auto& p : corners) {
        if (volume == BlockVolume::HalfTop && (face.direction == FaceDirection::Bottom || p.y == 0))
            p.y = 0.5f;
        if (volume == BlockVolume::HalfBottom && (face.direction == FaceDirection::Top || p.y == 1))
            p.y = 0.5f;
    }
    const Vector2 tile = TileOf(block.GetBlockData(), face.tile);
    const Vector3 pos{float(x), float(y), float(z)};
    CreateFace(SelectSubMesh(type, false), tile, pos, corners, colors);
    if (block.IsCutoutCollision()) CreateFace(ColliderOnly, tile, pos, face.corners, colors);
}

void ChunkRenderer::CreateSpriteBlock(const Block& top, const Block& front, const Block& left,
                                      const Block& back, const Block& right, const Block& bottom,
                                      const Block& block, int x, int y, int z) {
    const uint8_t lights[6] = {left.Light(),   right.Light(), top.Light(),
                               bottom.Light(), front.Light(), back.Light()};
    const uint8_t m = GetMaxValue(lights, 6);
    const Color32 colors[4] = {{m, m, m, m}, {m, m, m, m}, {m, m, m, m}, {m, m, m, m}};
    _border = {};
    const Vector3 pos{float(x), float(y), float(z)};
    const int submesh = SelectSubMesh(block.Type(), false);
    const Vector2 tile = block.TextureTopUV();
    auto& hooks = WorldHooks::Get();
    const bool lowEnd = hooks.isLowEndDevice && hooks.isLowEndDevice();
    for (int q = 0; q < 6; ++q) {
        if (lowEnd && (q == 2 || q == 3)) continue;
        CreateFace(submesh, tile, pos, kDiag[q], colors);
    }
    for (auto& face : kCubeFaces) CreateFace(ColliderOnly, tile, pos, face, colors);
}

void ChunkRenderer::Render(Chunk& chunk, ChunkObject& chunkObject, bool skipCustomModelLight) {
    engine::MeshFilter* filter = chunkObject.ChunkMesh();
    MeshColliderData* collider = chunkObject.ChunkCollider();
    std::shared_ptr<engine::Mesh> mesh =
        filter && filter->mesh ? filter->mesh : std::make_shared<engine::Mesh>();
    std::shared_ptr<engine::Mesh> colliderMesh =
        collider && collider->sharedMesh ? collider->sharedMesh : std::make_shared<engine::Mesh>();
    mesh->dynamic = true;
    colliderMesh->dynamic = true;
    ClearMesh();

    const bool anyModels = Block::ModelReferenceCount() > 0;
    for (int lx = 0; lx < Chunk::Size; ++lx)
        for (int ly = 0; ly < Chunk::Size; ++ly)
            for (int lz = 0; lz < Chunk::Size; ++lz) {
                Block b = chunk.Get(lx, ly, lz);
                if (b.Has3DModel()) {
                    b.Spawn3DModel(skipCustomModelLight);
                    b.Set3DModelLight();
                } else if (anyModels) {
                    b.Destroy3DModel();
                }
                const uint32_t flags = BlockTypes::Flags(ToByte(b.Type()));
                if (!(flags & BlockTypes::kRender) || !(flags & (BlockTypes::kSolid | BlockTypes::kWater)))
                    continue;
                const Block top = chunk.Get(lx, ly + 1, lz), front = chunk.Get(lx, ly, lz + 1),
                            left = chunk.Get(lx + 1, ly, lz), back = chunk.Get(lx, ly, lz - 1),
                            right = chunk.Get(lx - 1, ly, lz), bottom = chunk.Get(lx, ly - 1, lz);
                if (flags & BlockTypes::kCollapsed) {
                    const bool buried = top.IsCollapsedBlock() && front.IsCollapsedBlock() &&
                                        left.IsCollapsedBlock() && back.IsCollapsedBlock() &&
                                        right.IsCollapsedBlock() && bottom.IsCollapsedBlock();
                    if (!buried) CreateSpriteBlock(top, front, left, back, right, bottom, b, lx, ly, lz);
                    continue;
                }
                const Block* neighbours[6] = {&top, &front, &left, &back, &right, &bottom};
                const BlockVolume volume = b.Volume();
                const bool cutout = (flags & BlockTypes::kCutout) != 0;
                for (int i = 0; i < 6; ++i)
                    if (IsFaceRenderable(volume, cutout, b, *neighbours[i], kFaces[i].direction))
                        BuildFace(kFaces[i], b, chunk, lx, ly, lz);
            }

    mesh->vertices = _vertices;
    mesh->colors = _colors;
    mesh->uv = _uvs;
    mesh->uv2 = _uvs2;
    mesh->normals.clear();
    mesh->SetSubMeshCount(3);
    for (int i = 0; i < 3; ++i) mesh->subMeshes[size_t(i)] = _triangles[size_t(i)];
    mesh->RecalculateBounds();
    mesh->MarkChanged();
    if (filter) filter->mesh = mesh;

    colliderMesh->vertices = _vertices;
    colliderMesh->colors.clear();
    colliderMesh->uv.clear();
    colliderMesh->uv2.clear();
    colliderMesh->SetSubMeshCount(2);
    colliderMesh->subMeshes[0] = _triangles[SolidBlockAndCollider];
    colliderMesh->subMeshes[1] = _triangles[ColliderOnly];
    colliderMesh->RecalculateBounds();
    colliderMesh->MarkChanged();
    if (collider) {
        // Re-enabling forces the physics side to rebuild its shape.
        collider->SetEnabled(false);
        collider->Assign(colliderMesh);
        collider->SetEnabled(true);
    }
}

}  // namespace vg
