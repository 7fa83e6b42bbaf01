#include "scenes/player/SceneTerrainGenerators.h"

#include "engine/core/Log.h"
#include "engine/math/AnimationCurve.h"
#include "scenes/player/StandInTerrainGenerator.h"
#include "world/World.h"
#include "world/terrain/FlatLandTerrainGenerator.h"
#include "world/terrain/IsleTerrainGenerator.h"
#include "world/terrain/PlaneTerrainGenerator.h"
#include "world/terrain/SquareBlockTerrainGenerator.h"

namespace vg {
namespace {

void SetKind(const TerrainGeneratorSettings& settings, const char* field, BlockType& target) {
    auto it = settings.blocks.find(field);
    if (it != settings.blocks.end()) target = it->second;
}

// The new curve is built aside and then replaces the target whole, so old keys never mix with new
// ones; an empty list leaves the target alone.
void SetCurve(const std::vector<engine::Vector2>& keys, engine::AnimationCurve& target) {
    if (keys.empty()) return;
    engine::AnimationCurve curve;
    for (const auto& key : keys) curve.AddKey(key.x, key.y);
    target = curve;
}

}  // namespace

// Gives null both for an unknown kind and for a known kind whose reference is empty. Kinds are
// compared exactly, so "isle" does not match "Isle".
TerrainGenerator* SceneTerrainGenerators::Configure(const TerrainGeneratorSettings& s) {
    TerrainGenerator* chosen = nullptr;
    if (s.kind == "Isle" && _isle) {
        auto* g = _isle.Get();
        SetCurve(s._terrainCurve, g->_terrainCurve);
        SetCurve(s._terrainCurveZ, g->_terrainCurveZ);
        SetKind(s, "_baseFloor", g->_baseFloor);
        SetKind(s, "_oceanBaseFloor", g->_oceanBaseFloor);
        SetKind(s, "_aboveBaseFloor", g->_aboveBaseFloor);
        SetKind(s, "_oceanBellowSurface", g->_oceanBellowSurface);
        SetKind(s, "_bellowSurface", g->_bellowSurface);
        SetKind(s, "_surface", g->_surface);
        chosen = g;
    } else if (s.kind == "FlatLand" && _flatLand) {
        auto* g = _flatLand.Get();
        SetCurve(s._terrainCurve, g->_terrainCurve);
        SetKind(s, "_baseFloor", g->_baseFloor);
        SetKind(s, "_bellowSurface", g->_bellowSurface);
        SetKind(s, "_surface", g->_surface);
        chosen = g;
    } else if (s.kind == "Plane" && _plane) {
        auto* g = _plane.Get();
        SetKind(s, "_baseFloor", g->_baseFloor);
        SetKind(s, "_aboveBaseFloor", g->_aboveBaseFloor);
        SetKind(s, "_bellowSurface", g->_bellowSurface);
        SetKind(s, "_surface", g->_surface);
        chosen = g;
    } else if (s.kind == "SquareBlock" && _squareBlock) {
        auto* g = _squareBlock.Get();
        SetKind(s, "_baseFloor", g->_baseFloor);
        SetKind(s, "_aboveBaseFloor", g->_aboveBaseFloor);
        SetKind(s, "_bellowSurface", g->_bellowSurface);
        SetKind(s, "_surface", g->_surface);
        chosen = g;
    }
    if (!chosen) return nullptr;
    // Unlike the block kinds and curves, these shared fields are overwritten on every call.
    chosen->_seed = s._seed;
    chosen->_dirtHeight = s._dirtHeight;
    chosen->_waterHeight = s._waterHeight;
    chosen->_terrainHeight = s._terrainHeight;
    chosen->_createProps = s._createProps;
    return chosen;
}

// The world is held by reference across the waits, so it must outlive the routine.
engine::Routine SceneTerrainGenerators::CreateWorldFromSeed(World& world, TerrainGeneratorSettings settings) {
    // A null result also clears the previous choice, so after a fallback DrawProps cannot run the
    // generator of an earlier world.
    _used = Configure(settings);
    if (TerrainGenerator* generator = _used.Get()) {
        engine::Routine generate = generator->CreateWorldFromSeed(world);
        co_await std::move(generate);
        co_return;
    }
    engine::Log::Warning("No terrain generator of kind \"" + settings.kind + "\": using the stand-in hills");
    if (StandInTerrainGenerator* standIn = _standIn.Get()) {
        standIn->_settings = settings;
        engine::Routine generate = standIn->CreateWorldFromSeed(world);
        co_await std::move(generate);
    }
}

engine::Routine SceneTerrainGenerators::DrawProps(World& world) {
    if (TerrainGenerator* generator = _used.Get()) {
        engine::Routine props = generator->DrawProps(world);
        co_await std::move(props);
    }
}

}  // namespace vg
