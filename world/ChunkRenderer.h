#pragma once
// Turns a chunk into its render mesh (opaque, water and cutout sub-meshes with vertex light,
// atlas and border coordinates) and its collider mesh; and the light engine that computes the
// light byte of every block. Meshing uses shared lists and runs on the main thread only; the
// light passes run on the world's lighting worker (or on the main thread while none runs).

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Mesh.h"
#include "vocabulary/Vector3i.h"
#include "world/Block.h"

namespace vg {

class Chunk;
class ChunkObject;
class World;

class ChunkRenderer {
public:
    enum RenderColliderType : int {
        SolidBlockAndCollider = 0,
        WaterNoCollider = 1,
        CutoutNoCollider = 2,
        ColliderOnly = 3
    };
    enum class FaceDirection : int { Top = 0, Bottom = 1, Front = 2, Back = 3, Left = 4, Right = 5 };
    static constexpr float UvBlockSize = 0.0625f;
    static constexpr float UvInset = 0.0004f;

    // --- meshing (main thread) ---
    static void Render(Chunk& chunk, ChunkObject& chunkObject, bool skipCustomModelLight);
    static void SetupWorld(bool voxelBorder, std::vector<float> worldHeight);
    static void SetupLightSystem(int lightSpread, float lightAttenuation, bool smoothLight);
    static std::vector<float>& WorldHeight();
    static void ClearMesh();
    static void Free();
    static int SelectSubMesh(BlockType blockType, bool colliderOnly);
    static bool IsFaceRenderable(BlockVolume currentBlockVolume, bool currentBlockIsCutout,
                                 const Block& current, const Block& faceNeighbour,
                                 FaceDirection faceDirection);
    static uint8_t GetMaxValue(const uint8_t* bytes, size_t count);
    static bool VoxelBorder() { return _voxelBorder; }
    static bool SmoothLight() { return _smoothLight; }

    // --- light engine (any one thread at a time) ---
    static int LightSpread() { return _lightSpread.load(std::memory_order_relaxed); }
    static int LightDecay() { return _lightDecay.load(std::memory_order_relaxed); }
    static int LightDecayInTranslucentBlocks() {
        return _lightDecayInTranslucentBlocks.load(std::memory_order_relaxed);
    }
    static bool BlocksLight(const Block& block);
    static void UpdateHeightBlock(World& world, Block& block, bool& heightBlockFound);
    static void UpdateHeightColumn(World& world, int x, int z);
    static void UpdateHeightMap(World& world, const Vector3i& worldPos) {
        UpdateHeightMap(world, worldPos, LightSpread());
    }
    static void UpdateHeightMap(World& world, const Vector3i& worldPos, int spread);
    static void ForceUpdateHeightMap(World& world);
    static void LightningFloodArea(World& world, const Vector3i& worldPos) {
        LightningFloodArea(world, worldPos, LightSpread());
    }
    static void LightningFloodArea(World& world, const Vector3i& worldPos, int spread);
    static void ForceLightningFloodArea(World& world);
    // The height pass and the flood around a position as one pass (a block edit).
    static void RelightArea(World& world, const Vector3i& worldPos, int spread);
    // The whole world: the forced height pass, then the forced flood.
    static void RelightWorld(World& world);
    static void SetBlockLight(World& world, Block& block);
    static void DirtyNeighbourChunksIfNeeded(World& world, const Block& block);
    // The flood from one cell; `firstStep` spreads the block's given light without changing it.
    static void LightningFlood(World& world, int x, int y, int z, int light, const Block* firstStepBlock);

    struct Face;

private:
    struct Build;
    static bool FaceVisible(Build& build, uint8_t current, uint8_t neighbour, FaceDirection direction);
    static void BuildFace(Build& build, const Face& face, int x, int y, int z);
    static void CreateSpriteBlock(Build& build, const uint8_t* lights, int x, int y, int z);
    static void CreateFace(int submesh, engine::Vector2 texUV, const engine::Vector3& pos,
                           const engine::Vector3* corners, const engine::Color32* colors);
    // A face only collided with: positions only, each corner held once (see _colliderVertices).
    static void CreateColliderFace(const engine::Vector3& pos, const engine::Vector3* corners,
                                   const engine::Color32* colors);
    static uint32_t ColliderCorner(const engine::Vector3& position);
    static uint32_t GridCorner(int x2, int y2, int z2);  // in half cells
    // Whole cell sides that collide are gathered per direction and layer, then merged into
    // rectangles: the collider gets the same surface in far fewer triangles.
    static void MarkColliderSide(int faceIndex, int x, int y, int z);
    static void MergeColliderSides();
    static void CalculateUVBorder(const Block& current, const Block& front, const Block& back,
                                  const Block& left, const Block& right);

    static std::vector<engine::Vector3> _vertices;
    static std::vector<engine::Color32> _colors;
    static std::vector<engine::Vector2> _uvs;  // plain, for a chunk with a tile off the atlas
    static std::vector<engine::PackedUv> _packedUvs, _packedUvs2;
    static bool _uvOffAtlas;
    // The drawn parts index _vertices; the part only collided with indexes _colliderVertices,
    // which go after the drawn vertices in the mesh and carry no drawing channels.
    static std::array<std::vector<uint32_t>, 4> _triangles;
    static std::vector<engine::Vector3> _colliderVertices;
    static std::vector<int32_t> _colliderCorner;        // a corner's index in _colliderVertices, or -1
    static std::vector<uint32_t> _colliderCornerSlots;  // the slots this build filled
    // Per build direction, layer and row: a bit per cell whose side is to be merged.
    static std::vector<uint32_t> _colliderSides;
    static bool _anyColliderSide;        // a side marked and not yet merged
    static std::array<bool, 4> _border;  // front, back, left, right
    static bool _voxelBorder;
    static bool _smoothLight;
    static std::vector<float> _worldHeight;
    static std::atomic<int> _lightSpread;
    static std::atomic<int> _lightDecay;
    static std::atomic<int> _lightDecayInTranslucentBlocks;
};

}  // namespace vg
