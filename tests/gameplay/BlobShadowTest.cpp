/*
 * Builds a shadow by hand from a root and a child quad, moves the root to several heights above
 * the fixture's ground, and checks the quad's scale, position and alpha after one step.
 */
#include <gtest/gtest.h>

#include "GameplayWorldFixture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "gameplay/character/BlobShadow.h"

namespace gameplaytest {
namespace {

using Shadows = GameplayWorld;

TEST_F(Shadows, TheShadowLiesOnTheGroundShrinksWithHeightAndDarkensWithLight) {
    Mesh();
    engine::Entity* root = engine::Entity::Create("Shadow");
    engine::Entity* quad = engine::Entity::Create("Quad", root);
    quad->GetTransform().SetLocalScale(Vector3(0.8f));
    auto material = std::make_shared<engine::Material>(engine::shaders::kUnlitColor);
    quad->AddComponent<engine::MeshRenderer>()->sharedMaterials = {material};
    auto* shadow = root->AddComponent<vg::BlobShadow>();
    shadow->_model = quad;
    shadow->SetAmbientLight(0.6f);

    struct Case {
        float height;  // above the ground at y = 2
        float scale;
    };
    // The expected scales fit 0.8 * (1 - height / 10), held at zero. Height 4 gives 0.8 * 0.6 =
    // 0.48, and so an alpha of 0.48 * 0.3 = 0.144. At 12 both are zero, yet the quad must still
    // lie on the ground.
    for (const Case& c : {Case{0.5f, 0.8f * 0.95f}, Case{4, 0.8f * 0.6f}, Case{12, 0}}) {
        SCOPED_TRACE(c.height);
        root->GetTransform().SetPosition({5.5f, kGround + c.height, 5.5f});
        Run(1);
        EXPECT_NEAR(quad->GetTransform().LocalScale().x, c.scale, 1e-3f);
        EXPECT_NEAR(quad->GetTransform().Position().y, kGround + vg::BlobShadow::GroundOffset, 1e-3f);
        EXPECT_NEAR(material->floats["_Alpha"], c.scale * 0.3f, 1e-3f) << "alpha follows size and light";
    }
    // Nothing within reach below: no shadow at all.
    root->GetTransform().SetPosition({5.5f, kGround + 25, 5.5f});
    Run(1);
    EXPECT_FLOAT_EQ(quad->GetTransform().LocalScale().x, 0);
    rt.DestroyImmediate(root);
}

}  // namespace
}  // namespace gameplaytest
