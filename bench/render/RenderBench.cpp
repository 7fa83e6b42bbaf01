// Frame time of a synthetic 192x64x192 terrain (one mesh per 8x8x8 chunk, heightmap faces only)
// seen from a player's eyes with far clip 70 at 1280x720, beside a frame that draws nothing.
// Run: SDL_VIDEODRIVER=offscreen build/<dir>/bench/render/bench_render

#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace {

using namespace engine;

constexpr int kSizeX = 192, kSizeY = 64, kSizeZ = 192, kChunk = 8;

// Stays within 12 to 36 for any input, also outside the map, so neighbour lookups past the rim
// still return a height.
int Height(int x, int z) {
    double h = 24 + 8 * std::sin(x * 0.07) * std::cos(z * 0.05) + 4 * std::sin((x + z) * 0.13);
    return std::clamp(static_cast<int>(h), 1, kSizeY - 1);
}

// Corners must come in the order of the uv table: c[1] is one tile step in v from c[0], and c[3]
// one step in u. For side faces that means bottom, top, top, bottom. `tile` is the low corner of a
// tile 1/16 of the atlas wide, 16 texels of the 256; uv2 spans the whole face instead.
void AddFace(Mesh& m, const Vector3 (&c)[4], uint8_t light, Vector2 tile) {
    auto base = static_cast<uint32_t>(m.vertices.size());
    const float t = 0.0625f;
    const Vector2 uv[4] = {tile, tile + Vector2(0, t), tile + Vector2(t, t), tile + Vector2(t, 0)};
    const Vector2 uv2[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        m.vertices.push_back(c[i]);
        m.colors.push_back({light, light, light, light});
        m.uv.push_back(uv[i]);
        m.uv2.push_back(uv2[i]);
    }
    for (uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) m.subMeshes[0].push_back(base + i);
}

// Top faces of every column and the side faces down to lower neighbours, chunk by chunk.
std::shared_ptr<Mesh> ChunkMesh(int cx, int cy, int cz) {
    auto m = std::make_shared<Mesh>();
    // Three sub-meshes to match the three materials on the renderer. AddFace fills only the first,
    // so the other two stay empty.
    m->SetSubMeshCount(3);
    for (int x = cx * kChunk; x < (cx + 1) * kChunk; ++x)
        for (int z = cz * kChunk; z < (cz + 1) * kChunk; ++z) {
            const int h = Height(x, z);
            for (int y = cy * kChunk; y < (cy + 1) * kChunk && y < h; ++y) {
                // Vertices are in world coordinates, which is why the chunk entities are never
                // given a position.
                const float fx = static_cast<float>(x), fy = static_cast<float>(y),
                            fz = static_cast<float>(z);
                // Only the highest block of a column has a top face: with h = 26, layer 3 visits y
                // = 24 and 25 and adds the top at 26 for y = 25.
                if (y == h - 1) {
                    const Vector3 top[4] = {{fx, fy + 1, fz},
                                            {fx, fy + 1, fz + 1},
                                            {fx + 1, fy + 1, fz + 1},
                                            {fx + 1, fy + 1, fz}};
                    AddFace(*m, top, 255, {0, 0});
                }
                // Adds a side face where the neighbouring column does not reach this block: with h
                // = 26 and a neighbour of 24, blocks 24 and 25 get one. The inside test leaves the
                // map's outer rim without walls.
                auto side = [&](int nx, int nz, const Vector3(&c)[4]) {
                    bool inside = nx >= 0 && nz >= 0 && nx < kSizeX && nz < kSizeZ;
                    if (inside && y >= Height(nx, nz)) AddFace(*m, c, 200, {0.0625f, 0});
                };
                // The corner order of the four sides keeps the winding the same seen from outside,
                // as it is for the top face; swapping two corners would turn a face around.
                side(
                    x, z + 1,
                    {{fx + 1, fy, fz + 1}, {fx + 1, fy + 1, fz + 1}, {fx, fy + 1, fz + 1}, {fx, fy, fz + 1}});
                side(x, z - 1, {{fx, fy, fz}, {fx, fy + 1, fz}, {fx + 1, fy + 1, fz}, {fx + 1, fy, fz}});
                side(
                    x + 1, z,
                    {{fx + 1, fy, fz}, {fx + 1, fy + 1, fz}, {fx + 1, fy + 1, fz + 1}, {fx + 1, fy, fz + 1}});
                side(x - 1, z, {{fx, fy, fz + 1}, {fx, fy + 1, fz + 1}, {fx, fy + 1, fz}, {fx, fy, fz}});
            }
        }
    m->RecalculateBounds();
    return m;
}

// Members are destroyed in reverse order, so the renderer goes before the window and the runtime
// goes last.
struct World {
    Runtime runtime;
    Window window;
    Renderer renderer;
    Entity* terrain = nullptr;
    int chunks = 0;

    World() {
        // The last argument 0 keeps a driver already set in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        WindowOptions o;
        o.width = 1280;
        o.height = 720;
        o.resizable = false;
        window.Open(o);
        renderer.AttachContext();
        renderer.SetScreenSize(window.DrawableWidth(), window.DrawableHeight());
        renderer.Install(runtime);

        Shader::EnableKeyword("FOG_ON");
        // Start plus length, 62.5 + 7.5, equals the camera's far clip of 70 below; change them
        // together.
        Shader::SetGlobalFloat("_fogNearClipPlane", 70 - 7.5f);
        Shader::SetGlobalFloat("_fogDeltaClipPlane", 7.5f);
        Shader::SetGlobalFloat("_Curvature", 0.004f);

        // A fixed pattern computed from x and y, so no asset is loaded and the texels are the same
        // in every run.
        auto atlas = std::make_shared<Texture2D>(256, 256);
        atlas->filter = FilterMode::Point;
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                atlas->SetPixel(x, y,
                                {static_cast<uint8_t>(80 + (x * 7) % 60),
                                 static_cast<uint8_t>(140 + (y * 5) % 60), 60, 255});
        auto opaque = std::make_shared<Material>(shaders::kChunkOpaque);
        opaque->SetTexture("_MainTex", atlas);
        auto water = std::make_shared<Material>(shaders::kChunkWater);
        water->renderQueue = kQueueTransparent;
        auto cutout = std::make_shared<Material>(shaders::kChunkCutout);
        cutout->renderQueue = kQueueCutout;

        terrain = Entity::Create("Terrain");
        for (int cx = 0; cx < kSizeX / kChunk; ++cx)
            for (int cy = 0; cy < kSizeY / kChunk; ++cy)
                for (int cz = 0; cz < kSizeZ / kChunk; ++cz) {
                    // Children of one entity, so that Frame can switch the whole terrain with a
                    // single SetActive.
                    Entity* c = Entity::Create("Chunk", terrain);
                    c->AddComponent<MeshFilter>()->mesh = ChunkMesh(cx, cy, cz);
                    c->AddComponent<MeshRenderer>()->sharedMaterials = {opaque, water, cutout};
                    // Counts chunks with empty meshes too: 24 * 8 * 24 = 4608.
                    ++chunks;
                }

        Entity* player = Entity::Create("Player Camera");
        auto* cam = player->AddComponent<Camera>();
        cam->farClipPlane = 70;
        cam->fieldOfView = 60;
        // Height(96, 96) is 23, which puts the eyes at 24.7, over the middle of a column at the
        // centre of the map.
        player->GetTransform().SetPosition({96.5f, static_cast<float>(Height(96, 96)) + 1.7f, 96.5f});
        player->GetTransform().SetEulerAngles({15, 30, 0});
        // Upload everything once, as a loaded world would be before play.
        runtime.Step(1 / 60.f);
    }
};

// Built on the first call and shared by both benchmarks, so the terrain is meshed once per
// process.
World& TheWorld() {
    static World world;
    return world;
}

void Frame(benchmark::State& state, bool withTerrain) {
    World& w = TheWorld();
    if (!w.renderer.HasContext()) {
        state.SkipWithError("no GL context");
        return;
    }
    // Only the terrain is switched; the camera and runtime step stay, so the difference between
    // the two benchmarks is the terrain's cost.
    w.terrain->SetActive(withTerrain);
    for (auto _ : state) {
        // The step also draws, since the renderer was installed into this runtime.
        w.runtime.Step(1 / 60.f);
        glFinish();  // count the GPU's work, not just the submission
    }
    const RenderStats& s = w.renderer.Stats();
    state.counters["draws"] = s.drawCalls;
    state.counters["visible"] = s.renderersVisible;
    state.counters["culled"] = s.renderersCulled;
    state.counters["chunks"] = w.chunks;
}

void BM_EmptyFrame(benchmark::State& state) {
    Frame(state, false);
}
void BM_TerrainFrame(benchmark::State& state) {
    Frame(state, true);
}

BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TerrainFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
