// Ray casts and capsule sweeps against a terrain of chunk mesh colliders (one collider per 8x8x8
// chunk, heightmap faces only), beside the same queries against a single box (the baseline).
// Run: build/<dir>/bench/physics/bench_physics

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using namespace engine;

constexpr int kChunk = 8;

int Height(int x, int z) {
    double h = 24 + 8 * std::sin(x * 0.07) * std::cos(z * 0.05) + 4 * std::sin((x + z) * 0.13);
    return std::clamp(static_cast<int>(h), 1, 63);
}

// Appends four new vertices and two triangles, (0, 1, 2) and (2, 3, 0), offset by the vertex count
// before the call. Sub-mesh 0 must already exist.
void AddQuad(TriangleList& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    auto base = static_cast<uint32_t>(m.vertices.size());
    for (Vector3 v : {a, b, c, d}) m.vertices.push_back(v);
    for (uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) m.subMeshes[0].push_back(base + i);
}

// Top faces and the x/z side faces down to lower neighbours, in chunk-local coordinates.
std::shared_ptr<TriangleList> ChunkMesh(int cx, int cy, int cz) {
    auto m = std::make_shared<TriangleList>();
    m->SetSubMeshCount(1);
    for (int x = 0; x < kChunk; ++x)
        for (int z = 0; z < kChunk; ++z) {
            // Heights are sampled at world coordinates, so columns on both sides of a chunk border
            // agree.
            int wx = cx * kChunk + x, wz = cz * kChunk + z, h = Height(wx, wz);
            int top = h - cy * kChunk;
            // A surface on a chunk border belongs to the lower chunk: with h = 24, layer 2 gets
            // top = 8 and emits the face, layer 3 gets 0 and skips it.
            if (top >= 1 && top <= kChunk) {
                float y = float(top);
                AddQuad(*m, {x, y, z}, {x, y, z + 1}, {x + 1, y, z + 1}, {x + 1, y, z});
            }
            int east = Height(wx + 1, wz);
            // Walks the exposed part of the +x side, cut to this layer. With h = 26 and east = 23,
            // layer 2 emits y = 23 and layer 3 emits 24 and 25. Nothing is emitted when east is as
            // high as h.
            for (int y = std::max(east, cy * kChunk); y < std::min(h, (cy + 1) * kChunk); ++y) {
                float ly = float(y - cy * kChunk);
                AddQuad(*m, {x + 1, ly, z}, {x + 1, ly + 1, z}, {x + 1, ly + 1, z + 1}, {x + 1, ly, z + 1});
            }
        }
    m->MarkChanged();
    return m;
}

struct Terrain {
    Runtime rt;
    explicit Terrain(int chunksXZ, bool terrain) {
        PhysicsWorld::Install(rt);
        if (!terrain) {
            auto* box = Entity::Create("ground")->AddComponent<BoxCollider>();
            box->size = Vector3(1000, 1, 1000);
            return;
        }
        for (int cx = 0; cx < chunksXZ; ++cx)
            for (int cy = 0; cy < 8; ++cy)
                for (int cz = 0; cz < chunksXZ; ++cz) {
                    auto mesh = ChunkMesh(cx, cy, cz);
                    // With heights of 12 to 36, layers 0 and 5 to 7 have no faces, so no entities
                    // are made for them.
                    if (mesh->IndexCount() == 0) continue;
                    Entity* e = Entity::Create("chunk");
                    e->GetTransform().SetPosition(Vector3(cx, cy, cz) * float(kChunk));
                    e->AddComponent<MeshCollider>()->sharedMesh = mesh;
                }
        // Runs after the last chunk is placed, because callers may turn autoSyncTransforms off
        // before their first query.
        Physics::SyncTransforms();
    }
};

void Rays(benchmark::State& state, bool terrain, bool autoSync) {
    Terrain t(int(state.range(0)), terrain);
    PhysicsWorld::Get()->autoSyncTransforms = autoSync;
    float span = float(state.range(0) * kChunk);
    int i = 0;
    for (auto _ : state) {
        // Fixed strides wrapped to the terrain's width give the same start points in every run:
        // with span 64, i = 9 gives x = 65.79 - 64 = 1.79.
        float x = std::fmod(i * 7.31f, span), z = std::fmod(i * 3.17f, span);
        ++i;
        // Starts above the highest column. By y = 24 the ray has drifted 5.6 in x and 11.2 in z,
        // so one started near the far edge can miss the terrain.
        auto hit = Physics::Raycast(Vector3(x, 80, z), Vector3(0.1f, -1, 0.2f), 200);
        benchmark::DoNotOptimize(hit);
    }
    state.counters["colliders"] = double(PhysicsWorld::Get()->ColliderCount());
}

void CapsuleSweeps(benchmark::State& state, bool terrain) {
    Terrain t(int(state.range(0)), terrain);
    PhysicsWorld::Get()->autoSyncTransforms = false;
    float span = float(state.range(0) * kChunk);
    int i = 0;
    for (auto _ : state) {
        float x = std::fmod(i * 7.31f, span), z = std::fmod(i * 3.17f, span);
        ++i;
        // The lower capsule point is 1.2 above the column, which leaves 0.8 below the 0.4 radius
        // at the start.
        float y = float(Height(int(x), int(z))) + 1.2f;
        auto hit =
            Physics::CapsuleCast(Vector3(x, y, z), Vector3(x, y + 1, z), 0.4f, Vector3(1, -0.2f, 0.3f), 2);
        benchmark::DoNotOptimize(hit);
    }
}

void BaselineRay(benchmark::State& s) {
    Rays(s, false, true);
}
void TerrainRaySynced(benchmark::State& s) {
    Rays(s, true, true);
}
void TerrainRayNoSync(benchmark::State& s) {
    Rays(s, true, false);
}
void BaselineSweep(benchmark::State& s) {
    CapsuleSweeps(s, false);
}
void TerrainSweep(benchmark::State& s) {
    CapsuleSweeps(s, true);
}

}  // namespace

BENCHMARK(BaselineRay)->Arg(8);
BENCHMARK(TerrainRaySynced)->Arg(8)->Arg(16);
BENCHMARK(TerrainRayNoSync)->Arg(8)->Arg(16);
BENCHMARK(BaselineSweep)->Arg(8);
BENCHMARK(TerrainSweep)->Arg(8)->Arg(16);
BENCHMARK_MAIN();
