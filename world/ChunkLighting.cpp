// The light engine of ChunkRenderer: the per-column sky pass and the lamp flood.

#include <algorithm>
#include <vector>

#include "world/Chunk.h"
#include "world/ChunkRenderer.h"
#include "world/World.h"

namespace vg {

std::atomic<int> ChunkRenderer::_lightSpread{5};
std::atomic<int> ChunkRenderer::_lightDecay{51};
std::atomic<int> ChunkRenderer::_lightDecayInTranslucentBlocks{17};

void ChunkRenderer::SetupLightSystem(int lightSpread, float /*lightAttenuation*/, bool smoothLight) {
    _lightSpread.store(lightSpread, std::memory_order_relaxed);
    _smoothLight = smoothLight;
    _lightDecay.store(lightSpread != 0 ? 204 / lightSpread : 0, std::memory_order_relaxed);
    const int third = lightSpread / 3;
    _lightDecayInTranslucentBlocks.store(third != 0 ? 204 / third : 0, std::memory_order_relaxed);
}

bool ChunkRenderer::BlocksLight(const Block& block) {
    const uint32_t f = BlockTypes::Flags(ToByte(block.Type()));
    return (f & BlockTypes::kSolid) && !(f & BlockTypes::kTranslucent) && !(f & BlockTypes::kCollapsed) &&
           !(f & BlockTypes::kSemiTranslucent);
}

void ChunkRenderer::DirtyNeighbourChunksIfNeeded(World& world, const Block& block) {
    const int p[3] = {block.X(), block.Y(), block.Z()};
    for (int axis = 0; axis < 3; ++axis) {
        const int low = p[axis] & Chunk::Mask;
        if (low != 0 && low != Chunk::Mask) continue;
        int q[3] = {p[0], p[1], p[2]};
        q[axis] += low == 0 ? -1 : 1;
        if (Chunk* c = world.Get(q[0], q[1], q[2]).GetChunk()) c->SetDirty();
    }
}

void ChunkRenderer::UpdateHeightBlock(World& world, Block& block, bool& found) {
    if (block.Type() == BlockType::Height) block.SetType(BlockType::Air);
    if (block.Type() == BlockType::Air) DirtyNeighbourChunksIfNeeded(world, block);
    if (!found) {
        if (!block.IsSolid() || block.IsTranslucent()) {
            block.SetLight(world.AmbientLight);
        } else {
            found = true;
            Block above = world.Get(block.X(), block.Y() + 1, block.Z());
            if (above.Type() == BlockType::Air) {
                above.SetType(BlockType::Height);
                above.SetLight(world.AmbientLight);
            }
        }
    }
    if (block.Type() == BlockType::Lava_003) {
        Block above = world.Get(block.X(), block.Y() + 1, block.Z());
        if (!above.IsSolid() || above.IsTranslucent()) above.SetLight(127);
    }
}

void ChunkRenderer::UpdateHeightColumn(World& world, int x, int z) {
    bool found = false;
    for (int y = world.WorldVisibleSizeY() - 1; y >= 0; --y) {
        Block b = world.Get(x, y, z);
        UpdateHeightBlock(world, b, found);
    }
}

static void ResetAndPassColumn(World& world, int x, int z) {
    bool found = false;
    for (int y = world.WorldVisibleSizeY() - 1; y >= 0; --y) {
        Block b = world.Get(x, y, z);
        b.SetLight(0);
        ChunkRenderer::UpdateHeightBlock(world, b, found);
    }
}

void ChunkRenderer::UpdateHeightMap(World& world, const Vector3i& pos, int spread) {
    // Columns outside the world only touch the sentinel's copy; skip them.
    for (int x = std::max(pos.x - spread, 0); x <= std::min(pos.x + spread, world.WorldVisibleSizeX() - 1);
         ++x)
        for (int z = std::max(pos.z - spread, 0);
             z <= std::min(pos.z + spread, world.WorldVisibleSizeZ() - 1); ++z)
            ResetAndPassColumn(world, x, z);
}

void ChunkRenderer::ForceUpdateHeightMap(World& world) {
    if (!world.OnLightingThread()) world.WaitForLighting();
    // Every column, the last x and z columns included.
    for (int x = 0; x < world.WorldVisibleSizeX(); ++x)
        for (int z = 0; z < world.WorldVisibleSizeZ(); ++z) ResetAndPassColumn(world, x, z);
}

void ChunkRenderer::SetBlockLight(World& world, Block& block) {
    block.SetLight(Block::MaxLight);
    if (Chunk* c = block.GetChunk()) c->SetDirty();
    static constexpr int kOffsets[6][3] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                           {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
    for (auto& o : kOffsets) {
        Block n = world.Get(block.X() + o[0], block.Y() + o[1], block.Z() + o[2]);
        if (!n.IsSolid() || n.IsHalfBlock() || n.IsTranslucent() || n.IsCutout()) {
            n.SetLight(Block::MaxLight);
            if (Chunk* c = n.GetChunk()) c->SetDirty();
        }
    }
}

void ChunkRenderer::LightningFloodArea(World& world, const Vector3i& pos, int spread) {
    const int top = world.WorldVisibleSizeY() - 1;
    for (int x = pos.x - spread - 2; x <= pos.x + spread + 2; ++x)
        for (int z = pos.z - spread - 2; z <= pos.z + spread + 2; ++z) {
            if (!world.Contains(x, 0, z)) continue;
            for (int y = top; y >= 0; --y) {
                Block b = world.Get(x, y, z);
                if (b.IsLight()) SetBlockLight(world, b);
            }
        }
    for (int x = pos.x - spread - 1; x <= pos.x + spread + 1; ++x)
        for (int z = pos.z - spread - 1; z <= pos.z + spread + 1; ++z) {
            if (!world.Contains(x, 0, z)) continue;
            for (int y = top; y >= 0; --y) {
                Block b = world.Get(x, y, z);
                LightningFlood(world, x, y, z, b.Light(), &b);
            }
        }
}

void ChunkRenderer::ForceLightningFloodArea(World& world) {
    if (!world.OnLightingThread()) world.WaitForLighting();
    for (int x = 0; x < world.WorldVisibleSizeX(); ++x)
        for (int z = 0; z < world.WorldVisibleSizeZ(); ++z)
            for (int y = world.WorldVisibleSizeY() - 2; y >= 0; --y) {
                Block b = world.Get(x, y, z);
                if (b.IsLight()) SetBlockLight(world, b);
                LightningFlood(world, x, y, z, b.Light(), &b);
            }
}

namespace {

struct FloodFrame {
    int x, y, z;
    int light, old;
    size_t cell;
    bool marked;
    uint8_t next;
};

}  // namespace

// Depth first in the order up, down, z+1, z-1, x+1, x-1, on an explicit stack: a lit region
// is as deep as it is wide, far too deep for a worker thread's call stack.
void ChunkRenderer::LightningFlood(World& world, int x, int y, int z, int light,
                                   const Block* firstStepBlock) {
    auto& visited = world.VisitedMarks();
    auto isVisited = [&](size_t c) { return (visited[c >> 6] >> (c & 63)) & 1u; };
    auto setVisited = [&](size_t c, bool v) {
        if (v) {
            visited[c >> 6] |= uint64_t(1) << (c & 63);
        } else {
            visited[c >> 6] &= ~(uint64_t(1) << (c & 63));
        }
    };
    const int decay = LightDecay(), decayCollapsed = LightDecayInTranslucentBlocks();
    thread_local std::vector<FloodFrame> stack;
    stack.clear();

    auto enter = [&](int bx, int by, int bz, int l, const Block* first) {
        Block b = first ? *first : world.Get(bx, by, bz);
        const BlockType t = b.Type();
        if (t == BlockType::Unknown || t == BlockType::WorldBound || BlocksLight(b)) return;
        if (!world.Contains(b.X(), b.Y(), b.Z())) return;
        const size_t cell = world.CellIndex(b.X(), b.Y(), b.Z());
        if (isVisited(cell)) return;
        const int old = b.Light();
        bool marked = false;
        if (!first) {
            const int d = b.IsCollapsedBlock() ? decayCollapsed : decay;
            l = d > l ? 0 : l - d;
            if (l < 52 || old >= l) return;
            setVisited(cell, true);
            marked = true;
            b.SetLight(l);
        }
        stack.push_back({bx, by, bz, l, old, cell, marked, 0});
    };

    enter(x, y, z, light, firstStepBlock);
    while (!stack.empty()) {
        FloodFrame& f = stack.back();
        if (f.next >= 6) {
            if (f.marked) setVisited(f.cell, false);
            stack.pop_back();
            continue;
        }
        const int step = f.next++;
        const int fx = f.x, fy = f.y, fz = f.z, fl = f.light, fo = f.old;
        switch (step) {
            case 0:
                enter(fx, fy + 1, fz, fl, nullptr);
                break;
            case 1:
                enter(fx, fy - 1, fz, fo, nullptr);
                break;  // downwards carries the light from before the step
            case 2:
                enter(fx, fy, fz + 1, fl, nullptr);
                break;
            case 3:
                enter(fx, fy, fz - 1, fl, nullptr);
                break;
            case 4:
                enter(fx + 1, fy, fz, fl, nullptr);
                break;
            default:
                enter(fx - 1, fy, fz, fl, nullptr);
                break;
        }
    }
}

}  // namespace vg
