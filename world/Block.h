#pragma once
// One cell of the world as game logic sees it. A block bound to a chunk is a light handle over
// the world's byte buffer: reading it reads the buffer, changing it writes the buffer, so no
// object exists per cell. A block without a chunk (the world's sentinels, or one made by hand)
// keeps its own kind and light. Two handles to the same cell are the same block.

#include <functional>
#include <memory>

#include "engine/math/Math.h"
#include "vocabulary/BlockType.h"
#include "vocabulary/Vector3i.h"
#include "world/BlockTypes.h"

namespace vg {

class Chunk;
class BlockBase;
class BlockModelInstance;

class Block {
public:
    static constexpr uint8_t MinLight = 51;
    static constexpr uint8_t MaxLight = 255;
    // The sky light of the current world; 255 until a world sets it.
    static uint8_t AmbientLight();
    static void SetAmbientLight(uint8_t light);

    Block() : Block(BlockType::Unknown, 0, 0, 0) {}
    Block(BlockType type, int wx, int wy, int wz)
        : _wx(uint8_t(wx)), _wy(uint8_t(wy)), _wz(uint8_t(wz)), _type(type) {
        if (type == BlockType::Height || type == BlockType::WorldBound) _light = AmbientLight();
    }
    // The handle of a chunk's cell (world coordinates).
    static inline Block Bound(Chunk* chunk, int wx, int wy, int wz);

    inline BlockType Type() const;
    inline void SetType(BlockType type);
    inline uint8_t Light() const;
    // Clamps to MinLight..MaxLight; a change marks the chunk dirty.
    inline void SetLight(int light);
    Chunk* GetChunk() const { return _chunk; }
    void SetChunk(Chunk* chunk) { _chunk = chunk; }

    int X() const { return _wx; }
    int Y() const { return _wy; }
    int Z() const { return _wz; }
    Vector3i Position() const { return {_wx, _wy, _wz}; }
    engine::Vector3 Center() const { return {_wx + 0.5f, _wy + 0.5f, _wz + 0.5f}; }

    // The live model at this position, or null.
    std::shared_ptr<BlockModelInstance> ModelInstance() const;
    bool HasModelInstance() const;

    const BlockBase& GetBlockData() const;
    engine::Vector4 GetColor() const;
    bool IsEmissive() const;
    bool Indestructible() const;
    bool Has3DModel() const;
    const std::string& Model() const;
    const std::vector<Vector3i>& GetModelFillArea() const;
    bool CannotAttachBlocks() const;
    const std::string& DestroyParticle() const;
    engine::Vector2 TextureBottomUV() const;
    engine::Vector2 TextureTopUV() const;
    engine::Vector2 TextureLeftUV() const;
    engine::Vector2 TextureRightUV() const;
    engine::Vector2 TextureFrontUV() const;
    engine::Vector2 TextureBackUV() const;

    bool Has(uint32_t flag) const { return BlockTypes::Has(Type(), flag); }
    bool IsSolid() const { return Has(BlockTypes::kSolid); }
    bool IsWater() const { return Has(BlockTypes::kWater); }
    bool IsWaterFountain() const { return Has(BlockTypes::kWaterFountain); }
    bool IsLight() const { return Has(BlockTypes::kLightBlock); }
    bool IsHalfBlock() const { return Has(BlockTypes::kHalf); }
    bool IsFurniture() const { return Has(BlockTypes::kFurniture); }
    bool IsCutout() const { return Has(BlockTypes::kCutout); }
    bool IsCutoutCollision() const { return Has(BlockTypes::kCutoutCollision); }
    bool IsCollapsedBlock() const { return Has(BlockTypes::kCollapsed); }
    bool IsSeeThrough() const { return Has(BlockTypes::kSeeThrough); }
    bool IsTranslucent() const { return Has(BlockTypes::kTranslucent); }
    bool IsSemiTranslucent() const { return Has(BlockTypes::kSemiTranslucent); }
    bool UseSmoothLight() const { return Has(BlockTypes::kSmoothLight); }
    bool ShouldRender() const { return Has(BlockTypes::kRender); }
    BlockVolume Volume() const { return BlockTypes::Volume(Type()); }
    static bool IsPremium(BlockType t) { return BlockTypes::IsPremiumBlock(t); }
    static bool IsSolid(BlockType t) { return BlockTypes::IsSolid(t); }
    static bool IsWater(BlockType t) { return BlockTypes::IsWater(t); }
    static bool IsWater(const Block& b) { return b.IsWater(); }
    static bool IsWaterFountain(BlockType t) { return BlockTypes::IsWaterFountain(t); }
    static bool IsFurniture(BlockType t) { return BlockTypes::IsFurniture(t); }
    static bool IsSeeThrough(const Block& b) { return b.IsSeeThrough(); }

    // Forgets the model flag; a bound block re-reads the buffer anyway.
    void Reset();
    // Marks dirty the chunks of the 3x3x3 cube around this block.
    void UpdateNeighbourBlocks() const;
    // The 26 surrounding cells, x outermost, then y, then z.
    void ForEachNeighbor(const std::function<void(Block&)>& action) const;

    bool Create(BlockType type, const std::function<void(Block&)>& onFinished, bool firstRun);
    bool Destroy(int light);
    bool HasEnoughRoomToSpawn3DModel(BlockType type) const;
    void Spawn3DModel(bool skipCustomModelLight);
    void Destroy3DModel();
    void Set3DModelLight() const;
    void UpdateWaterNeighbor() const;

    // The live-model table: made when the world controller starts, dropped when it ends.
    static void Init();
    static void Free();
    static size_t ModelReferenceCount();

    friend bool operator==(const Block& a, const Block& b) {
        return a._chunk == b._chunk && a._wx == b._wx && a._wy == b._wy && a._wz == b._wz &&
               (a._chunk || a._type == b._type);
    }

private:
    Block(Chunk* chunk, int wx, int wy, int wz)
        : _chunk(chunk), _wx(uint8_t(wx)), _wy(uint8_t(wy)), _wz(uint8_t(wz)) {}
    uint32_t Key() const { return uint32_t(_wx) | uint32_t(_wy) << 8 | uint32_t(_wz) << 16; }
    void StartModelRelight(int spread) const;

    Chunk* _chunk = nullptr;
    uint8_t _wx = 0, _wy = 0, _wz = 0;
    BlockType _type = BlockType::Unknown;  // chunk-less blocks only
    uint8_t _light = MinLight;             // chunk-less blocks only
};

// Blocks are keyed by position (a cell has one identity, whatever handle reaches it).
struct BlockHash {
    size_t operator()(const Block& b) const { return Vector3iHash{}(b.Position()); }
};

}  // namespace vg

// The inline cell accessors above need the chunk.
#include "world/Chunk.h"
