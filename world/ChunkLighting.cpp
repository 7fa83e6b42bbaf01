// The light engine of ChunkRenderer: the per-column sky pass and the lamp flood.

#include <algorithm>
#include <array>
#include <cstring>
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

namespace {

constexpr uint8_t kAir = ToByte(BlockType::Air);
constexpr uint8_t kHeight = ToByte(BlockType::Height);
constexpr uint8_t kLava = ToByte(BlockType::Lava_003);
constexpr uint8_t kUnknown = ToByte(BlockType::Unknown);
constexpr uint8_t kWorldBound = ToByte(BlockType::WorldBound);

constexpr bool StopsFlood(uint32_t f) {
    return (f & BlockTypes::kSolid) && !(f & BlockTypes::kTranslucent) && !(f & BlockTypes::kCollapsed) &&
           !(f & BlockTypes::kSemiTranslucent);
}

// Per kind: 1 stops the flood (Unknown and WorldBound included), 2 is a collapsed block (its own decay).
constexpr std::array<uint8_t, 256> MakeFloodTable() {
    std::array<uint8_t, 256> a{};
    for (unsigned t = 0; t < 256; ++t) {
        const uint32_t f = BlockTypeFlags::Compute(t);
        a[t] = uint8_t((StopsFlood(f) || t == kUnknown || t == kWorldBound ? 1 : 0) |
                       (f & BlockTypes::kCollapsed ? 2 : 0));
    }
    return a;
}
constexpr std::array<uint8_t, 256> kFlood = MakeFloodTable();

constexpr bool PassesSky(uint8_t t) {
    const uint32_t f = kBlockTypeTable[t];
    return !(f & BlockTypes::kSolid) || (f & BlockTypes::kTranslucent);
}

uint8_t ClampLight(int v) {
    return uint8_t(std::clamp(v, int(Block::MinLight), int(Block::MaxLight)));
}

// One pass of the light engine over the raw bytes. Writes go straight to the buffer; when chunk
// objects are linked, the bytes of every chunk a write touches are kept from before the pass,
// so at its end only the chunks whose cells (or border cells they mesh against) really changed
// are marked dirty. A pass over the whole world keeps the whole buffer instead, in one copy,
// rather than chunk by chunk as its writes reach them.
class LightPass {
public:
    explicit LightPass(World& world, bool wholeWorld = false)
        : _world(world),
          _cells(world.Cells()),
          _cx(world.VisibleX()),
          _cy(world.VisibleY()),
          _cz(world.VisibleZ()),
          _decay(ChunkRenderer::LightDecay()),
          _decayCollapsed(ChunkRenderer::LightDecayInTranslucentBlocks()),
          _visited(world.VisitedMarks()) {
        for (int x = 0; x < _cx && !_record; ++x)
            for (int y = 0; y < _cy && !_record; ++y)
                for (int z = 0; z < _cz && !_record; ++z)
                    if (world.GetChunk(x, y, z)->GetChunkObject()) _record = true;
        if (_record && wholeWorld) {
            // No other thread writes cells while a pass runs.
            _whole.resize(2 * _cells.CellCount());
            std::memcpy(_whole.data(), _cells.bytes, _whole.size());
        } else if (_record) {
            _touchEach = true;
            _slot.resize(size_t(_cx) * _cy * _cz);
            std::fill(_slot.begin(), _slot.end(), -1);
        }
    }
    LightPass(const LightPass&) = delete;
    LightPass& operator=(const LightPass&) = delete;
    ~LightPass() { MarkChanged(); }

    const WorldCells& Cells() const { return _cells; }

    void SetLight(size_t cell, int x, int y, int z, uint8_t light) {
        if (_touchEach) Touch(x, y, z);
        if (_candidates) (*_candidates)[size_t(x) + size_t(_cells.sizeX) * size_t(z)] |= uint64_t(1) << y;
        _cells.SetLight(cell, light);
    }
    void SetType(size_t cell, int x, int y, int z, uint8_t type) {
        if (_touchEach) Touch(x, y, z);
        _cells.SetType(cell, type);
    }
    // Block::Light of a cell: raw, raised to the floor.
    uint8_t Light(size_t cell) const { return std::max(_cells.Light(cell), Block::MinLight); }

    // The height pass over one column: every light reset to the floor, then sky light from the top
    // down to the first opaque cell, the marker above it, lava's glow. Computed on a copy of the
    // column so only the cells whose bytes end up different are written.
    void ResetAndPassColumn(int x, int z, uint8_t ambient) {
        const int height = _cells.sizeY;
        uint8_t types[256], lights[256];
        const size_t base = _cells.CellIndex(x, 0, z), stride = size_t(_cells.sizeX);
        for (int y = 0; y < height; ++y) {
            types[y] = _cells.Type(base + stride * size_t(y));
            lights[y] = _cells.Light(base + stride * size_t(y));
        }
        uint8_t nt[256], nl[256];
        std::memcpy(nt, types, size_t(height));
        const uint8_t sky = ClampLight(ambient);
        bool found = false;
        for (int y = height - 1; y >= 0; --y) {
            nl[y] = Block::MinLight;
            if (nt[y] == kHeight) nt[y] = kAir;
            if (!found) {
                if (PassesSky(nt[y])) {
                    nl[y] = sky;
                } else {
                    found = true;
                    if (y + 1 < height && nt[y + 1] == kAir) {
                        nt[y + 1] = kHeight;
                        nl[y + 1] = sky;
                    }
                }
            }
            if (nt[y] == kLava && y + 1 < height && PassesSky(nt[y + 1])) nl[y + 1] = 127;
        }
        for (int y = 0; y < height; ++y) {
            const size_t cell = base + stride * size_t(y);
            if (nt[y] != types[y]) SetType(cell, x, y, z, nt[y]);
            if (nl[y] != lights[y]) SetLight(cell, x, y, z, nl[y]);
        }
    }

    // A lamp: full light on itself and on the neighbours light can enter.
    void SetBlockLight(int x, int y, int z, bool self = true) {
        if (self) {
            const size_t cell = _cells.CellIndex(x, y, z);
            if (_cells.Light(cell) != Block::MaxLight) SetLight(cell, x, y, z, Block::MaxLight);
        }
        static constexpr int kOffsets[6][3] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                               {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
        for (auto& o : kOffsets) {
            const int nx = x + o[0], ny = y + o[1], nz = z + o[2];
            if (!_cells.Contains(nx, ny, nz)) continue;
            const size_t n = _cells.CellIndex(nx, ny, nz);
            const uint32_t f = kBlockTypeTable[_cells.Type(n)];
            if ((!(f & BlockTypes::kSolid) ||
                 (f & (BlockTypes::kHalf | BlockTypes::kTranslucent | BlockTypes::kCutout))) &&
                _cells.Light(n) != Block::MaxLight)
                SetLight(n, nx, ny, nz, Block::MaxLight);
        }
    }

    // The height pass over every column at once, layer by layer from the top: each column's
    // steps are those of ResetAndPassColumn, in the buffer's own order.
    void HeightPassAllColumns(uint8_t ambient) {
        const int sx = _cells.sizeX, sy = _cells.sizeY, sz = _cells.sizeZ;
        const uint8_t sky = ClampLight(ambient);
        thread_local std::vector<uint8_t> found;
        found.assign(size_t(sx) * size_t(sz), 0);
        for (int y = sy - 1; y >= 0; --y)
            for (int z = 0; z < sz; ++z) {
                const size_t row = _cells.CellIndex(0, y, z);
                uint8_t* columnFound = found.data() + size_t(sx) * size_t(z);
                for (int x = 0; x < sx; ++x) {
                    const size_t cell = row + size_t(x);
                    uint8_t t = _cells.Type(cell);
                    uint8_t light = Block::MinLight;
                    if (t == kHeight) {
                        t = kAir;
                        SetType(cell, x, y, z, kAir);
                    }
                    if (!columnFound[x]) {
                        if (PassesSky(t)) {
                            light = sky;
                        } else {
                            columnFound[x] = 1;
                            if (y + 1 < sy) {
                                const size_t above = cell + size_t(sx);
                                if (_cells.Type(above) == kAir) {
                                    SetType(above, x, y + 1, z, kHeight);
                                    if (_cells.Light(above) != sky) SetLight(above, x, y + 1, z, sky);
                                }
                            }
                        }
                    }
                    if (_cells.Light(cell) != light) SetLight(cell, x, y, z, light);
                    if (t == kLava && y + 1 < sy) {
                        const size_t above = cell + size_t(sx);
                        if (PassesSky(_cells.Type(above)) && _cells.Light(above) != 127)
                            SetLight(above, x, y + 1, z, 127);
                    }
                }
            }
    }

    // The flood of every cell of the world (the top layer is no seed) in the order x, z, y from
    // the top. A first scan in the buffer's order marks the cells that can act: lamps and the
    // seeds that could raise a neighbour now. Floods only raise lights, so a cell left unmarked
    // stays unable to act unless its own light is raised, and every raise marks its cell again.
    void FloodAllCells() {
        const int sx = _cells.sizeX, sy = _cells.sizeY, sz = _cells.sizeZ;
        thread_local std::vector<uint64_t> marks;
        marks.assign(size_t(sx) * size_t(sz), 0);
        // A step from a seed of light L raises a neighbour n exactly when L > light(n) + decay(n);
        // that bound per cell, 255 standing for never (no light exceeds it).
        const size_t count = _cells.CellCount();
        std::vector<uint8_t> bound(count);
        for (size_t c = 0; c < count; ++c) {
            const uint8_t kind = kFlood[_cells.Type(c)];
            const int d = (kind & 2) ? _decayCollapsed : _decay;
            bound[c] = (kind & 1) ? uint8_t(255) : uint8_t(std::min(int(Light(c)) + d, 255));
        }
        const size_t strideY = size_t(sx), strideZ = size_t(sx) * size_t(sy);
        for (int z = 0; z < sz; ++z)
            for (int y = 0; y + 1 < sy; ++y) {
                const size_t row = _cells.CellIndex(0, y, z);
                uint64_t* columnMarks = marks.data() + size_t(sx) * size_t(z);
                const uint8_t* b = bound.data() + row;
                // Above always exists (the top layer is no seed); the rest may lie outside.
                const uint8_t* below = y > 0 ? b - strideY : nullptr;
                const uint8_t* front = z + 1 < sz ? b + strideZ : nullptr;
                const uint8_t* back = z > 0 ? b - strideZ : nullptr;
                for (int x = 0; x < sx; ++x) {
                    const size_t cell = row + size_t(x);
                    const uint8_t t = _cells.Type(cell);
                    if (BlockTypes::IsLightBlock(BlockType(t))) {
                        columnMarks[x] |= uint64_t(1) << y;
                        continue;
                    }
                    if (kFlood[t] & 1) continue;
                    int least = b[x + strideY];
                    if (below) least = std::min<int>(least, below[x]);
                    if (front) least = std::min<int>(least, front[x]);
                    if (back) least = std::min<int>(least, back[x]);
                    if (x + 1 < sx) least = std::min<int>(least, b[x + 1]);
                    if (x > 0) least = std::min<int>(least, b[x - 1]);
                    if (Light(cell) > least) columnMarks[x] |= uint64_t(1) << y;
                }
            }
        _candidates = &marks;
        for (int x = 0; x < sx; ++x)
            for (int z = 0; z < sz; ++z) {
                const size_t column = size_t(x) + size_t(sx) * size_t(z);
                int y = sy - 1;  // cells below y are still to come
                for (;;) {
                    const uint64_t below = marks[column] & ((uint64_t(1) << y) - 1);
                    if (!below) break;
                    y = 63 - __builtin_clzll(below);
                    if (BlockTypes::IsLightBlock(BlockType(_cells.Type(_cells.CellIndex(x, y, z)))))
                        SetBlockLight(x, y, z);
                    Seed(x, y, z);
                }
            }
        _candidates = nullptr;
    }

    // A seed of an area flood: the cell spreads its own light. Most seeds cannot raise any
    // neighbour, and those are skipped without starting the flood.
    void Seed(int x, int y, int z) {
        const size_t cell = _cells.CellIndex(x, y, z);
        if (kFlood[_cells.Type(cell)] & 1) return;
        const int light = Light(cell);
        if (light - std::min(_decay, _decayCollapsed) < 52) return;
        if (!CanRaise(x, y + 1, z, light) && !CanRaise(x, y - 1, z, light) && !CanRaise(x, y, z + 1, light) &&
            !CanRaise(x, y, z - 1, light) && !CanRaise(x + 1, y, z, light) && !CanRaise(x - 1, y, z, light))
            return;
        Flood(x, y, z, cell, light, light);
    }

    // Depth first in the order up, down, z+1, z-1, x+1, x-1, on an explicit stack (a lit region
    // is as deep as it is wide, far too deep for a worker thread's call stack). The first frame
    // spreads `light` without changing its cell; downwards carries a cell's light from before
    // its step.
    void Flood(int x, int y, int z, size_t cell, int light, int old) {
        thread_local std::vector<Frame> stack;
        stack.clear();
        stack.push_back({x, y, z, light, old, cell, false, 0});
        while (!stack.empty()) {
            Frame& f = stack.back();
            if (f.next >= 6) {
                if (f.marked) _visited[f.cell >> 6] &= ~(uint64_t(1) << (f.cell & 63));
                stack.pop_back();
                continue;
            }
            const int step = f.next++;
            int nx = f.x, ny = f.y, nz = f.z, in = f.light;
            switch (step) {
                case 0:
                    ++ny;
                    break;
                case 1:
                    --ny;
                    in = f.old;
                    break;
                case 2:
                    ++nz;
                    break;
                case 3:
                    --nz;
                    break;
                case 4:
                    ++nx;
                    break;
                default:
                    --nx;
                    break;
            }
            if (!_cells.Contains(nx, ny, nz)) continue;
            const size_t n = _cells.CellIndex(nx, ny, nz);
            const uint8_t kind = kFlood[_cells.Type(n)];
            if (kind & 1) continue;
            if ((_visited[n >> 6] >> (n & 63)) & 1u) continue;
            const int before = Light(n);
            const int d = (kind & 2) ? _decayCollapsed : _decay;
            const int l = d > in ? 0 : in - d;
            if (l < 52 || before >= l) continue;
            _visited[n >> 6] |= uint64_t(1) << (n & 63);
            SetLight(n, nx, ny, nz, uint8_t(l));
            stack.push_back({nx, ny, nz, l, before, n, true, 0});  // invalidates f
        }
    }

private:
    struct Frame {
        int x, y, z;
        int light, old;
        size_t cell;
        bool marked;
        uint8_t next;
    };

    // Whether a step with `in` into the cell would raise it (the flood's own test).
    bool CanRaise(int x, int y, int z, int in) const {
        if (!_cells.Contains(x, y, z)) return false;
        const size_t n = _cells.CellIndex(x, y, z);
        const uint8_t kind = kFlood[_cells.Type(n)];
        if (kind & 1) return false;
        const int d = (kind & 2) ? _decayCollapsed : _decay;
        const int l = d > in ? 0 : in - d;
        return l >= 52 && Light(n) < l;
    }

    void Touch(int x, int y, int z) {
        const size_t slot = (size_t(x >> 3) * size_t(_cy) + size_t(y >> 3)) * size_t(_cz) + size_t(z >> 3);
        if (_slot[slot] >= 0) return;
        _slot[slot] = int(_touched.size());
        _touched.push_back(slot);
        const size_t at = _before.size();
        _before.resize(at + 8 * 8 * 8 * 2);
        const int x0 = x & ~7, y0 = y & ~7, z0 = z & ~7;
        uint8_t* out = _before.data() + at;
        for (int lz = 0; lz < 8; ++lz)
            for (int ly = 0; ly < 8; ++ly)
                for (int lx = 0; lx < 8; ++lx) {
                    const size_t c = _cells.CellIndex(x0 + lx, y0 + ly, z0 + lz);
                    *out++ = _cells.Type(c);
                    *out++ = _cells.Light(c);
                }
    }

    // Which neighbouring chunks (bit (dx+1) + 3(dy+1) + 9(dz+1), the chunk itself at 13) mesh
    // against each of a chunk's 512 cells: its own chunk always, and across every border it lies on.
    static const std::array<uint32_t, 512>& ReachTable() {
        static const std::array<uint32_t, 512> table = [] {
            std::array<uint32_t, 512> t{};
            auto step = [](int v) { return v == 0 ? -1 : v == 7 ? 1 : 0; };
            for (int lz = 0; lz < 8; ++lz)
                for (int ly = 0; ly < 8; ++ly)
                    for (int lx = 0; lx < 8; ++lx) {
                        const int sx = step(lx), sy = step(ly), sz = step(lz);
                        uint32_t reach = 0;
                        for (int ix = 0; ix <= (sx != 0); ++ix)
                            for (int iy = 0; iy <= (sy != 0); ++iy)
                                for (int iz = 0; iz <= (sz != 0); ++iz)
                                    reach |= uint32_t(1) << ((ix * sx + 1) + 3 * (iy * sy + 1) + 9 * (iz * sz + 1));
                        t[size_t(lx + 8 * (ly + 8 * lz))] = reach;
                    }
            return t;
        }();
        return table;
    }

    // Marks dirty every chunk a changed cell of a touched chunk meshes against: the same chunks
    // as refreshing the neighbours of each changed cell, found with one pass over the saved bytes.
    void MarkChanged() {
        if (!_record) return;
        if (!_whole.empty()) return MarkChangedSinceCopy();
        const std::array<uint32_t, 512>& reachOf = ReachTable();
        for (size_t i = 0; i < _touched.size(); ++i) {
            const size_t slot = _touched[i];
            const int cz = int(slot % size_t(_cz)), cy = int(slot / size_t(_cz) % size_t(_cy)),
                      cx = int(slot / (size_t(_cz) * size_t(_cy)));
            const uint8_t* before = _before.data() + i * 8 * 8 * 8 * 2;
            uint32_t reach = 0;
            for (int lz = 0, local = 0; lz < 8; ++lz)
                for (int ly = 0; ly < 8; ++ly) {
                    const size_t row = _cells.CellIndex(cx * 8, cy * 8 + ly, cz * 8 + lz);
                    for (int lx = 0; lx < 8; ++lx, ++local, before += 2) {
                        const size_t c = row + size_t(lx);
                        if (_cells.Type(c) != before[0] || _cells.Light(c) != before[1]) reach |= reachOf[size_t(local)];
                    }
                }
            for (int bit = 0; reach; ++bit, reach >>= 1)
                if (reach & 1u)
                    _world.RefreshChunkMeshByIndex({cx + bit % 3 - 1, cy + bit / 3 % 3 - 1, cz + bit / 9 - 1});
        }
    }

    // MarkChanged after a whole-world pass: every chunk against the copy, a row of eight cells at
    // a time; each chunk reached is marked once.
    void MarkChangedSinceCopy() {
        const std::array<uint32_t, 512>& reachOf = ReachTable();
        std::vector<uint8_t> reached(size_t(_cx) * size_t(_cy) * size_t(_cz), 0);
        auto slotOf = [&](int cx, int cy, int cz) {
            return (size_t(cx) * size_t(_cy) + size_t(cy)) * size_t(_cz) + size_t(cz);
        };
        for (int cx = 0; cx < _cx; ++cx)
            for (int cy = 0; cy < _cy; ++cy)
                for (int cz = 0; cz < _cz; ++cz) {
                    uint32_t reach = 0;
                    for (int lz = 0, local = 0; lz < 8; ++lz)
                        for (int ly = 0; ly < 8; ++ly, local += 8) {
                            const size_t at = 2 * _cells.CellIndex(cx * 8, cy * 8 + ly, cz * 8 + lz);
                            const uint8_t* now = _cells.bytes + at;
                            const uint8_t* before = _whole.data() + at;
                            if (std::memcmp(now, before, 16) == 0) continue;
                            // The six inner cells of a row reach the same chunks; only the two
                            // end cells reach across the x borders.
                            if (now[0] != before[0] || now[1] != before[1]) reach |= reachOf[size_t(local)];
                            if (std::memcmp(now + 2, before + 2, 12) != 0)
                                reach |= reachOf[size_t(local + 1)];
                            if (now[14] != before[14] || now[15] != before[15])
                                reach |= reachOf[size_t(local + 7)];
                        }
                    for (int bit = 0; reach; ++bit, reach >>= 1) {
                        const int nx = cx + bit % 3 - 1, ny = cy + bit / 3 % 3 - 1, nz = cz + bit / 9 - 1;
                        if (!(reach & 1u)) continue;
                        // Chunks outside the world have nothing to mark.
                        if (unsigned(nx) < unsigned(_cx) && unsigned(ny) < unsigned(_cy) &&
                            unsigned(nz) < unsigned(_cz))
                            reached[slotOf(nx, ny, nz)] = 1;
                    }
                }
        for (int cx = 0; cx < _cx; ++cx)
            for (int cy = 0; cy < _cy; ++cy)
                for (int cz = 0; cz < _cz; ++cz)
                    if (reached[slotOf(cx, cy, cz)]) _world.RefreshChunkMeshByIndex({cx, cy, cz});
    }

    World& _world;
    const WorldCells& _cells;
    const int _cx, _cy, _cz;
    const int _decay, _decayCollapsed;
    std::vector<uint64_t>& _visited;
    bool _record = false;
    // The bytes from before the pass: kept chunk by chunk as writes reach them, or (_whole) the
    // whole buffer at once.
    bool _touchEach = false;
    std::vector<uint8_t> _whole;
    std::vector<uint64_t>* _candidates = nullptr;  // per column, the cells a raise marks (bit y)
    std::vector<int> _slot;
    std::vector<size_t> _touched;
    std::vector<uint8_t> _before;
};

void HeightMapArea(LightPass& pass, World& world, const Vector3i& pos, int spread) {
    // Columns outside the world only touch the sentinel's copy; skip them.
    for (int x = std::max(pos.x - spread, 0); x <= std::min(pos.x + spread, world.WorldVisibleSizeX() - 1);
         ++x)
        for (int z = std::max(pos.z - spread, 0);
             z <= std::min(pos.z + spread, world.WorldVisibleSizeZ() - 1); ++z)
            pass.ResetAndPassColumn(x, z, world.AmbientLight);
}

void HeightMapWorld(LightPass& pass, World& world) {
    pass.HeightPassAllColumns(world.AmbientLight);
}

void FloodArea(LightPass& pass, World& world, const Vector3i& pos, int spread) {
    const WorldCells& cells = pass.Cells();
    const int top = world.WorldVisibleSizeY() - 1;
    for (int x = pos.x - spread - 2; x <= pos.x + spread + 2; ++x)
        for (int z = pos.z - spread - 2; z <= pos.z + spread + 2; ++z) {
            if (!world.Contains(x, 0, z)) continue;
            for (int y = top; y >= 0; --y)
                if (BlockTypes::IsLightBlock(BlockType(cells.Type(cells.CellIndex(x, y, z)))))
                    pass.SetBlockLight(x, y, z);
        }
    for (int x = pos.x - spread - 1; x <= pos.x + spread + 1; ++x)
        for (int z = pos.z - spread - 1; z <= pos.z + spread + 1; ++z) {
            if (!world.Contains(x, 0, z)) continue;
            for (int y = top; y >= 0; --y) pass.Seed(x, y, z);
        }
}

void FloodWorld(LightPass& pass, World& /*world*/) {
    pass.FloodAllCells();
}

}  // namespace

void ChunkRenderer::UpdateHeightMap(World& world, const Vector3i& pos, int spread) {
    LightPass pass(world);
    HeightMapArea(pass, world, pos, spread);
}

void ChunkRenderer::ForceUpdateHeightMap(World& world) {
    if (!world.OnLightingThread()) world.WaitForLighting();
    LightPass pass(world, true);
    HeightMapWorld(pass, world);
}

void ChunkRenderer::SetBlockLight(World& world, Block& block) {
    // A block without a chunk keeps its own light; its neighbours in the world are lit all the same.
    const bool bound = block.GetChunk() && world.Contains(block.X(), block.Y(), block.Z());
    if (!bound) block.SetLight(Block::MaxLight);
    LightPass pass(world);
    pass.SetBlockLight(block.X(), block.Y(), block.Z(), bound);
}

void ChunkRenderer::LightningFloodArea(World& world, const Vector3i& pos, int spread) {
    LightPass pass(world);
    FloodArea(pass, world, pos, spread);
}

void ChunkRenderer::ForceLightningFloodArea(World& world) {
    if (!world.OnLightingThread()) world.WaitForLighting();
    LightPass pass(world, true);
    FloodWorld(pass, world);
}

void ChunkRenderer::RelightArea(World& world, const Vector3i& pos, int spread) {
    LightPass pass(world);
    HeightMapArea(pass, world, pos, spread);
    FloodArea(pass, world, pos, spread);
}

void ChunkRenderer::RelightWorld(World& world) {
    if (!world.OnLightingThread()) world.WaitForLighting();
    LightPass pass(world, true);
    HeightMapWorld(pass, world);
    FloodWorld(pass, world);
}

void ChunkRenderer::LightningFlood(World& world, int x, int y, int z, int light,
                                   const Block* firstStepBlock) {
    LightPass pass(world);
    const WorldCells& cells = world.Cells();
    if (!firstStepBlock) {
        // A propagated first step: the flood's own test decides whether it enters.
        if (!cells.Contains(x, y, z)) return;
        const size_t cell = cells.CellIndex(x, y, z);
        const uint8_t kind = kFlood[cells.Type(cell)];
        if (kind & 1) return;
        auto& visited = world.VisitedMarks();
        if ((visited[cell >> 6] >> (cell & 63)) & 1u) return;
        const int old = pass.Light(cell);
        const int d = (kind & 2) ? LightDecayInTranslucentBlocks() : LightDecay();
        const int l = d > light ? 0 : light - d;
        if (l < 52 || old >= l) return;
        visited[cell >> 6] |= uint64_t(1) << (cell & 63);
        pass.SetLight(cell, x, y, z, uint8_t(l));
        pass.Flood(x, y, z, cell, l, old);
        visited[cell >> 6] &= ~(uint64_t(1) << (cell & 63));
        return;
    }
    const Block& b = *firstStepBlock;
    const BlockType t = b.Type();
    if (t == BlockType::Unknown || t == BlockType::WorldBound || BlocksLight(b)) return;
    if (!world.Contains(b.X(), b.Y(), b.Z())) return;
    const size_t cell = world.CellIndex(b.X(), b.Y(), b.Z());
    auto& visited = world.VisitedMarks();
    if ((visited[cell >> 6] >> (cell & 63)) & 1u) return;
    pass.Flood(x, y, z, cell, light, b.Light());
}

}  // namespace vg
