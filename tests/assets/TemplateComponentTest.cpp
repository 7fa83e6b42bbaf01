// A component type loaded through the template a bundle names: every copy made from it carries
// the component, and a name the game has no builder for gives nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssetTestSupport.h"
#include "assets/BuiltInAssetTypes.h"
#include "assets/loading/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

using assettest::MakeBundle;
using vg::AssetBundleCache;
using vg::AssetKind;
using vg::Resources;

namespace {

class Badge : public engine::Component {
public:
    int value = 0;
};
class Other : public engine::Component {};

class TemplateComponentTest : public assettest::CacheFixture {
protected:
    static void SetUpTestSuite() { vg::RegisterBuiltInAssetTypes(); }
    void SetUp() override {
        CacheFixture::SetUp();
        rt.RegisterTemplate("BadgeWindow", [](engine::Entity& root) {
            // The component sits on a child, as a window's controller may.
            engine::Entity::Create("Body", &root)->AddComponent<Badge>()->value = 7;
        });
        rt.RegisterTemplate("Plain", [](engine::Entity& root) { root.AddComponent<Other>(); });
        AssetBundleCache::CacheAssetBundle(
            "windows", MakeBundle("windows", {{"Badge.template", AssetKind::SceneReference, "BadgeWindow"},
                                              {"Plain.template", AssetKind::SceneReference, "Plain"},
                                              {"Gone.template", AssetKind::SceneReference, "NoSuchBuilder"},
                                              {"Notes.txt", AssetKind::RawBytes, "a window bundle"}}));
    }
    engine::Runtime rt;
};

TEST_F(TemplateComponentTest, EachCopyOfTheTemplateGivesItsOwnComponent) {
    std::shared_ptr<vg::TemplateComponent<Badge>> badge = Resources::Load<Badge>("Badge.template", "windows");
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->BuilderName(), "BadgeWindow");
    Badge* first = badge->Instantiate();
    Badge* second = badge->Instantiate();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_NE(&first->GetEntity(), &second->GetEntity());
    EXPECT_EQ(first->value, 7);
    EXPECT_EQ(rt.FindObjectsOfType<Badge>().size(), 2u);

    // Through the routine as well.
    std::shared_ptr<vg::TemplateComponent<Badge>> later;
    bool called = false;
    engine::Entity* host = engine::Entity::Create("Host");
    auto* worker = host->AddComponent<Other>();
    worker->StartRoutine(Resources::LoadAsync<Badge>("Badge.template", [&](auto loaded) {
        called = true;
        later = loaded;
    }));
    for (int i = 0; i < 3 && !called; ++i) rt.Step(1 / 30.f);
    ASSERT_TRUE(called);
    ASSERT_TRUE(later);
    EXPECT_NE(later->Instantiate(), nullptr);
}

TEST_F(TemplateComponentTest, WhatCannotGiveTheComponentGivesNothing) {
    std::vector<std::string> errors;
    int hook = engine::Log::AddHook([&](const std::string& line, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Error) errors.push_back(line);
    });
    // A builder the game does not have.
    EXPECT_FALSE(Resources::Load<Badge>("Gone.template", "windows"));
    // A name no bundle lists (the bundle named falls back to the search, which raises).
    EXPECT_THROW(Resources::Load<Badge>("Missing.template", "windows"), vg::AssetNotFoundException);
    // A template without the component: the copy is taken back at once.
    auto plain = Resources::Load<Badge>("Plain.template", "windows");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->Instantiate(), nullptr);
    rt.Step(1 / 30.f);
    EXPECT_TRUE(rt.FindObjectsOfType<Other>(true).empty());
    engine::Log::RemoveHook(hook);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("NoSuchBuilder"), std::string::npos) << errors[0];
}

}  // namespace
