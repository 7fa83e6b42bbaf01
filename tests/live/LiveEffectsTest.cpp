// Checks on the running game's character looks: every character the player can wear in a world
// bends with the world's curvature, and switching that off flattens only that character.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "gameplay/character/CharacterCatalogue.h"
#include "gameplay/character/CharacterConfigData.h"
#include "gameplay/character/CharacterModelController.h"
#include "gameplay/character/PlayerModelRendersHolder.h"
#include "tests/live/LiveGame.h"

namespace live {
namespace {

using Key = vg::PlayerCurvatureMaterialController;

// The value the renderer reads for "_UseCurvature" (1 when the material leaves it unset).
float UseCurvature(const engine::Material& m) {
    return m.GetFloat(Key::UseCurvatureKey, 1);
}

bool IsShadow(const engine::MeshRenderer& r) {
    return r.GetEntity().GetName().find("BlobMesh") != std::string::npos;
}

// The materials of the model's body: its shadow mesh and the tool in its hand left out.
std::vector<engine::Material*> BodyMaterials(engine::Entity& model) {
    const int tools = engine::LayerMask::NameToLayer("Tools");
    std::vector<engine::Material*> out;
    for (auto* r : model.GetComponentsInChildren<engine::MeshRenderer>(true))
        if (!IsShadow(*r) && r->GetEntity().layer != tools)
            for (auto& m : r->sharedMaterials)
                if (m) out.push_back(m.get());
    return out;
}

class LiveEffects : public LiveGame {};

TEST_F(LiveEffects, EveryWornCharacterBendsWithTheWorldAndItsCurvatureSwitchesOnlyItself) {
    ASSERT_NE(WaitForWorld(), nullptr) << "the meadow never finished loading";
    ASSERT_GT(engine::Shader::GetGlobalFloat("_Curvature").value_or(0), 0.f) << "the meadow is not curved";
    auto* models = rt.FindObjectOfType<vg::CharacterModelController>();
    ASSERT_NE(models, nullptr);

    const auto& catalogue = vg::CharacterCatalogue::GetAllCharacterConfigurations();
    ASSERT_FALSE(catalogue.empty());
    for (const auto& config : catalogue) {
        SCOPED_TRACE(config->CharacterId());
        ASSERT_TRUE(models->UpdateModelConfig(config->CharacterId()));
        Run(2);
        engine::Entity* model = models->CurrentModel();
        ASSERT_NE(model, nullptr);
        auto* curvature = model->GetComponent<vg::PlayerCurvatureMaterialController>();
        ASSERT_NE(curvature, nullptr) << "the worn model has no curvature switch";
        const std::vector<engine::Material*> body = BodyMaterials(*model);
        ASSERT_FALSE(body.empty());
        for (engine::Material* m : body) EXPECT_EQ(UseCurvature(*m), 1.f) << "the model starts flat";

        // A second copy of the same model (as a store preview would hold) and the shadow disc.
        engine::Entity* other = rt.Instantiate(config->ModelTemplate());
        ASSERT_NE(other, nullptr);
        std::vector<engine::Material*> shadows;
        for (auto* r : model->GetComponentsInChildren<engine::MeshRenderer>(true))
            if (IsShadow(*r))
                for (auto& m : r->sharedMaterials) shadows.push_back(m.get());

        curvature->SetIfUsingCurvature(false);
        for (engine::Material* m : body) EXPECT_EQ(UseCurvature(*m), 0.f) << "a body part still bends";
        for (engine::Material* m : BodyMaterials(*other))
            EXPECT_EQ(UseCurvature(*m), 1.f) << "another copy of the model was flattened too";
        for (engine::Material* m : shadows) EXPECT_EQ(UseCurvature(*m), 1.f) << "the shadow disc was flattened";

        curvature->SetIfUsingCurvature(true);
        for (engine::Material* m : body) EXPECT_EQ(UseCurvature(*m), 1.f) << "the curvature did not come back";
        rt.Destroy(other);
        Run(1);
    }
}

}  // namespace
}  // namespace live
