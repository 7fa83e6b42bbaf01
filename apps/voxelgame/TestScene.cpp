/*
 * Builds a small scene from generated content: a checkered ground, a sky, a thin slab of water and
 * four coloured cubes. The builder sets the shared shader values and fog first, then the camera,
 * then adds each drawable through the helpers above it. Fog, camera background and sky horizon use
 * one colour, so that distant ground and sky meet in the same tone.
 */
#include "apps/voxelgame/TestScene.h"

#include <memory>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace voxelgame {
namespace {

using namespace engine;

std::shared_ptr<Texture2D> CheckerTexture() {
    auto tex = std::make_shared<Texture2D>(16, 16);
    tex->filter = FilterMode::Point;
    tex->wrap = WrapMode::Repeat;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Integer division groups the texels into 4 by 4 squares: at (5, 2) the sum is 1 + 0,
            // odd, so the light green is used; at (5, 6) it is 2, so the dark one.
            bool dark = ((x / 4) + (y / 4)) % 2 == 0;
            tex->SetPixel(x, y, dark ? Color32{90, 160, 70, 255} : Color32{110, 185, 85, 255});
        }
    tex->MarkChanged();
    return tex;
}

// A flat ground of unit faces whose vertex light falls off towards the edges.
std::shared_ptr<Mesh> Ground(int half) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetSubMeshCount(1);
    for (int z = -half; z < half; ++z)
        for (int x = -half; x < half; ++x) {
            // Taken before the four corners are pushed, so it is the index of this face's first
            // vertex: 0, 4, 8 and so on.
            auto base = static_cast<uint32_t>(mesh->vertices.size());
            Vector3 c[4] = {{x, 0, z}, {x, 0, z + 1}, {x + 1, 0, z + 1}, {x + 1, 0, z}};
            for (auto& p : c) {
                float d = glm::length(Vector2(p.x, p.z)) / static_cast<float>(half);
                // With half at 40, a vertex 20 units from the centre gets 255 - 0.5 * 120 = 195.
                // The clamp holds the ground's corners, which lie further out than half, at 135.
                auto l = static_cast<uint8_t>(255 - glm::clamp(d, 0.0f, 1.0f) * 120);
                mesh->vertices.push_back(p);
                mesh->normals.push_back({0, 1, 0});
                mesh->colors.push_back({l, l, l, l});
                // The 16-texel texture repeats every 4 units, so one 4-texel check covers one
                // face; using positions keeps the pattern continuous from face to face.
                mesh->uv.push_back({p.x * 0.25f, p.z * 0.25f});
            }
            mesh->uv2.insert(mesh->uv2.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
            // Two triangles sharing the diagonal between corners 0 and 2; base 4 gives 4, 5, 6, 6,
            // 7, 4.
            for (uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) mesh->subMeshes[0].push_back(base + i);
        }
    mesh->RecalculateBounds();
    return mesh;
}

Entity* Drawable(const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    Entity* e = Entity::Create(name);
    e->AddComponent<MeshFilter>()->mesh = std::move(mesh);
    e->AddComponent<MeshRenderer>()->sharedMaterials = {std::move(material)};
    return e;
}

}  // namespace

void RegisterTestScene(Runtime& runtime) {
    runtime.RegisterScene("TestScene", [](Scene&) {
        Shader::EnableKeyword("FOG_ON");
        Shader::SetGlobalFloat("_fogNearClipPlane", 20);
        Shader::SetGlobalFloat("_fogDeltaClipPlane", 25);
        Shader::SetGlobalColor("_WaterColor", {0.25f, 0.5f, 0.9f, 0.6f});
        Shader::SetGlobalFloat("_Curvature", 0.002f);
        RenderSettings::Current().fogColor = {0.75f, 0.85f, 0.95f, 1};

        Entity* camera = Entity::Create("Main Camera");
        camera->tag = "MainCamera";
        auto* cam = camera->AddComponent<Camera>();
        cam->farClipPlane = 70;
        cam->backgroundColor = {0.75f, 0.85f, 0.95f, 1};
        camera->GetTransform().SetPosition({0, 4, -10});
        camera->GetTransform().LookAt({0, 0.5f, 2});

        auto sky = std::make_shared<Material>(shaders::kSkyGradient);
        sky->renderQueue = 1000;
        sky->SetColor("_TopColor", {0.25f, 0.45f, 0.85f, 1});
        sky->SetColor("_HorizonColor", {0.75f, 0.85f, 0.95f, 1});
        // Centred where the camera stands. The camera's far plane of 70 has to stay beyond the
        // sphere, or the sky would be clipped.
        Drawable("Sky", MeshPrimitives::SkySphere(50), sky)->GetTransform().SetPosition({0, 4, -10});

        auto ground = std::make_shared<Material>(shaders::kChunkOpaque);
        ground->SetTexture("_MainTex", CheckerTexture());
        ground->SetFloat("_BorderWidth", 0.03f);
        Drawable("Ground", Ground(40), ground);

        auto water = std::make_shared<Material>(shaders::kChunkWater);
        water->renderQueue = kQueueTransparent;
        Entity* pool = Drawable("Water", MeshPrimitives::Cube(), water);
        pool->GetTransform().SetPosition({4, 0.1f, 4});
        // Flattened into a slab slightly above the ground, which lies at height 0, so the two
        // surfaces do not coincide.
        pool->GetTransform().SetLocalScale({5, 0.02f, 5});

        const Vector4 colours[4] = {
            {0.9f, 0.2f, 0.2f, 1}, {0.2f, 0.8f, 0.3f, 1}, {0.2f, 0.4f, 0.9f, 1}, {0.95f, 0.8f, 0.2f, 1}};
        for (int i = 0; i < 4; ++i) {
            // Three cubes lit per face through their vertex colours, as chunk faces are; the last
            // one as a block model under one ambient light.
            const bool model = i == 3;
            auto m = std::make_shared<Material>(model ? shaders::kModelLit : shaders::kChunkOpaque);
            m->SetColor("_Color", colours[i]);
            m->SetFloat("_AmbientLight", 0.9f);
            auto mesh = MeshPrimitives::Cube();
            const uint8_t faceLight[6] = {255, 120, 170, 220, 200, 150};
            for (size_t v = 0; v < mesh->colors.size(); ++v) {
                // Relies on the cube storing its vertices face by face, four at a time: vertices 0
                // to 3 read entry 0 and 20 to 23 entry 5. More than 24 vertices would read past
                // the array.
                uint8_t l = faceLight[v / 4];
                mesh->colors[v] = {l, l, l, 255};
            }
            Entity* cube = Drawable("Cube", mesh, m);
            cube->GetTransform().SetPosition(
                {-4.5f + 3.0f * static_cast<float>(i), 0.5f, 2.0f * static_cast<float>(i)});
            cube->GetTransform().SetEulerAngles({0, 20.0f * static_cast<float>(i), 0});
        }
    });
}

}  // namespace voxelgame
