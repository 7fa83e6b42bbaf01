#pragma once
// The base of the terrain generators: fills a world from a seed in frame-stepped slices and
// draws the props (trees) recorded on the way once the world is meshed.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "vocabulary/BlockType.h"
#include "world/Block.h"
#include "world/World.h"
#include "world/terrain/PropRandom.h"
#include "world/terrain/SimplexNoise3D.h"
#include "world/terrain/VoxelProp.h"

namespace vg {

class TerrainGenerator : public engine::Component {
public:
    // Configured fields.
    std::string _seed;
    int _dirtHeight = 0;
    int _waterHeight = 0;
    float _terrainHeight = 10;
    bool _createProps = true;

    const std::string& Seed() const { return _seed; }

    // Fills every cell of the world (type and light). The base yields once and changes nothing.
    virtual engine::Routine CreateWorldFromSeed(World& world);
    // Decides and stores the single cell (x, y, z) of a column whose surface is `surfaceHeight`.
    virtual void CreateColumn(World& world, int x, int y, int z, int surfaceHeight);

    // Draws the props of the latest generation, then relights and re-meshes them in one batch
    // per area.
    engine::Routine DrawProps(World& world);

    // Trees drawn from this source from the next generation on (the engine's shared one by default).
    void SetPropRandom(PropRandom random) { _propRandom = std::move(random); }
    VoxelProp* Prop(VoxelProp::PropType type) const;
    SimplexNoise3D* Noise() const { return _simplexNoise3D.get(); }

protected:
    // The common start: a fresh props dictionary, the noise from the seed when asked, the log line.
    void BeginGeneration(bool withNoise);
    // The common loop: every column's height from `height`, the column written by `column` (x, z,
    // height), x-slice by x-slice, yielding to the next frame once the frame's opening budget is
    // spent (never after the last slice). Ends early when the world or this generator goes away.
    engine::Routine GenerateColumns(World& world, std::function<int(int x, int z)> height,
                                    std::function<void(int x, int z, int h)> column);
    // The column writer of a generator: its own CreateColumn for every y, called directly rather
    // than through the virtual call (one per cell adds up to much of a generation).
    template <class G>
    static std::function<void(int, int, int)> ColumnsOf(G& generator, World& world) {
        return [&generator, &world ](int x, int z, int h) __attribute__((flatten)) {
            generator._ambient = Block::AmbientLight();
            generator.G::BeginColumn(world, x, z, h);
            const int sy = world.WorldVisibleSizeY();
            for (int y = 0; y < sy; ++y) generator.G::CreateColumn(world, x, y, z, h);
        };
    }
    // Called before the cells of a column; a generator with caves samples them here.
    void BeginColumn(World&, int, int, int) {}
    // The cave density of a cell: taken from the column sampled by SampleCaves when it covers
    // the cell, else sampled alone (the same value either way).
    int CaveDensity(int x, int y, int z) const {
        if (x == _caves.x && z == _caves.z && y >= _caves.fromY &&
            size_t(y - _caves.fromY) < _caves.density.size())
            return _caves.density[size_t(y - _caves.fromY)];
        return _simplexNoise3D->GetDensity({float(x), float(y), float(z)});
    }
    // Samples the cave densities of column (x, z) for y in [fromY, toY] at once.
    void SampleCaves(int x, int z, int fromY, int toY);
    void OfferTree(int x, int y, int z);
    // Writes type and light of an inside cell.
    static void Put(World& world, int x, int y, int z, BlockType type, uint8_t light) {
        if (world.Contains(x, y, z)) world.WriteRaw(world.CellIndex(x, y, z), ToByte(type), light);
    }

    // Block::AmbientLight() as the column loop (ColumnsOf) began the current column: read once per
    // column rather than per cell.
    uint8_t _ambient = 0;
    std::unique_ptr<SimplexNoise3D> _simplexNoise3D;
    std::map<VoxelProp::PropType, std::unique_ptr<VoxelProp>> _voxelProps;
    PropRandom _propRandom;

private:
    struct CaveColumn {
        int x = -1, z = -1, fromY = 0;
        std::vector<int> density;
    } _caves;
};

// Taken to the nearest integer, halves to the even neighbour.
int NearestEven(float v);

}  // namespace vg
