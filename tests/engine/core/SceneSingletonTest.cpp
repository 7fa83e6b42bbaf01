/*
 * Checks how SceneSingleton picks, keeps and drops the registered instance of a type while scenes
 * load and unload. The fixture registers scene builders that create managers; the tests load those
 * scenes, call Step where a deferred destruction has to take effect, and compare Instance() with
 * what they saw earlier. A manager on a root object moves to the persistent scene and outlives
 * single loads, while one under a parent goes with its scene. RootManager writes to the Counters
 * of the scene that built it, which tells the original from its copies.
 */
#include "engine/core/SceneSingleton.h"

#include <gtest/gtest.h>

#include <string_view>

#include "engine/core/Runtime.h"

namespace vg {
namespace {

// Kept outside the component, so the totals can still be read once the component is gone.
struct Counters {
    int creates = 0;
    int destroys = 0;
};

struct RootManager : SceneSingleton<RootManager> {
    static constexpr std::string_view kTypeName = "Tests.Managers.RootManager";
    Counters* counters = nullptr;
    int state = 0;
    // The base step runs first and IsDuplicate() is asked after it. A copy returns before
    // counting, so creates covers registered managers only.
    void OnCreate() override {
        SceneSingleton::OnCreate();
        if (IsDuplicate()) return;
        if (counters) ++counters->creates;
    }
    // Copies are counted here, unlike in OnCreate, so two discarded copies give creates 0 and
    // destroys 2.
    void OnDestroy() override {
        SceneSingleton::OnDestroy();
        if (counters) ++counters->destroys;
    }
};

struct LevelManager : SceneSingleton<LevelManager> {
    static constexpr std::string_view kTypeName = "Tests.Managers.LevelManager";
};

// "Menu": a root manager. "Game": a copy of the root manager and a manager under a level
// object. "Lobby": its own level manager.
class SceneSingletonTest : public ::testing::Test {
protected:
    SceneSingletonTest() {
        rt.RegisterScene("Menu", [this](engine::Scene&) {
            auto* m = engine::Entity::Create("Managers")->AddComponent<RootManager>();
            // OnCreate has not run yet when AddComponent returns inside a builder, so it already
            // sees this pointer. With a null one nothing would be counted.
            m->counters = &menuCounters;
            m->state = 42;
        });
        rt.RegisterScene("Game", [this](engine::Scene&) {
            auto* copy = engine::Entity::Create("Managers")->AddComponent<RootManager>();
            copy->counters = &gameCounters;
            auto* level = engine::Entity::Create("Level");
            engine::Entity::Create("Systems", level)->AddComponent<LevelManager>();
        });
        rt.RegisterScene("Lobby", [](engine::Scene&) {
            // This manager sits on a root object and registers first. The nested one below becomes
            // the copy and is gone after one frame.
            engine::Entity::Create("Level")->AddComponent<LevelManager>();
            // Nested so that it stays with this scene.
            engine::Entity::Create("Holder", engine::Entity::Create("Root"))->AddComponent<LevelManager>();
        });
    }

    // Declared before rt and so destroyed after it: a manager still alive when the runtime is torn
    // down increments them in OnDestroy.
    Counters menuCounters, gameCounters;
    engine::Runtime rt;
};

TEST_F(SceneSingletonTest, InstanceIsNullWithoutAnObjectAndLooksAgainLater) {
    // A failed look-up must not be remembered, or the call after the load would still give null.
    EXPECT_EQ(RootManager::Instance(), nullptr);
    rt.LoadScene("Menu");
    RootManager* m = RootManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->state, 42);
}

TEST_F(SceneSingletonTest, RootManagerSurvivesSceneLoadsAndCopiesDestroyThemselves) {
    rt.LoadScene("Menu");
    RootManager* first = RootManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetEntity().GetScene(), &rt.PersistentScene());
    first->state = 7;

    rt.LoadScene("Game");
    // A copy goes at the end of a frame, so a step follows each Game load before the counts are
    // read.
    rt.Step(1 / 60.f);
    rt.LoadScene("Game", engine::LoadSceneMode::Additive);
    rt.Step(1 / 60.f);

    EXPECT_EQ(RootManager::Instance(), first) << "the copies' destruction left the registration alone";
    EXPECT_EQ(first->state, 7);
    EXPECT_EQ(menuCounters.creates, 1);
    EXPECT_EQ(menuCounters.destroys, 0);
    EXPECT_EQ(gameCounters.creates, 0) << "a copy stops its own creation step";
    EXPECT_EQ(gameCounters.destroys, 2);
    EXPECT_EQ(rt.FindObjectsOfType<RootManager>().size(), 1u);
    // Each Game scene was built with two roots, Managers and Level. One root left shows that a
    // copy takes its whole entity with it, not just the component.
    for (engine::Scene* scene : rt.LoadedScenes()) {
        if (scene != &rt.PersistentScene()) {
            EXPECT_EQ(scene->Roots().size(), 1u) << "only Level remains";
        }
    }
}

TEST_F(SceneSingletonTest, ParentedManagerGoesWithItsScene) {
    rt.LoadScene("Game");
    LevelManager* level = LevelManager::Instance();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetEntity().GetScene()->Name(), "Game");
    engine::Ref<LevelManager> ref(level);

    rt.LoadScene("Menu");
    EXPECT_FALSE(ref);
    EXPECT_EQ(LevelManager::Instance(), nullptr);

    rt.LoadScene("Lobby", engine::LoadSceneMode::Additive);
    LevelManager* next = LevelManager::Instance();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetEntity().GetName(), "Level");
    rt.Step(1 / 60.f);
    EXPECT_EQ(rt.FindObjectsOfType<LevelManager>().size(), 1u);
}

TEST_F(SceneSingletonTest, DestroyingTheInstanceClearsItAndTheNextCopyRegisters) {
    rt.LoadScene("Menu");
    RootManager* first = RootManager::Instance();
    rt.Destroy(&first->GetEntity());
    EXPECT_EQ(RootManager::Instance(), first) << "still alive until the end of the frame";
    rt.Step(1 / 60.f);
    EXPECT_EQ(RootManager::Instance(), nullptr);

    // Nothing is registered now, so the manager built here is no copy: it runs its full creation
    // step and counts in gameCounters.
    rt.LoadScene("Game");
    RootManager* second = RootManager::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->counters, &gameCounters);
    EXPECT_EQ(gameCounters.creates, 1);
}

TEST_F(SceneSingletonTest, ManagerRegisteredByALookUpBeforeItsCreationStepStays) {
    RootManager* seen = nullptr;
    rt.RegisterScene("Eager", [&](engine::Scene&) {
        engine::Entity::Create("Managers")->AddComponent<RootManager>()->counters = &menuCounters;
        seen = RootManager::Instance();  // before the manager's creation step
    });
    rt.LoadScene("Eager");
    ASSERT_NE(seen, nullptr);
    rt.Step(1 / 60.f);
    // The look-up registered the manager before OnCreate ran. If OnCreate took that registration
    // for another object, creates would stay 0 and the step above would destroy the manager.
    EXPECT_EQ(RootManager::Instance(), seen);
    EXPECT_FALSE(seen->IsDuplicate());
    EXPECT_EQ(menuCounters.creates, 1);
    EXPECT_EQ(seen->GetEntity().GetScene(), &rt.PersistentScene());
}

TEST_F(SceneSingletonTest, TagIsBuiltOnceFromTheDottedName) {
    rt.LoadScene("Menu");
    RootManager* m = RootManager::Instance();
    const std::string& tag = m->Tag();
    EXPECT_EQ(tag, "[Tests.Managers.RootManager] ");
    // Equal addresses, not just equal text, show that the second call returned the stored string.
    EXPECT_EQ(&m->Tag(), &tag);
}

}  // namespace
}  // namespace vg
