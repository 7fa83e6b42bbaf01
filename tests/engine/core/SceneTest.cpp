/*
 * Exercises scene loading, templates and object searches through a real Runtime. The fixture
 * registers three small scenes whose root carries a Recorder, and the tests read the shared
 * journal to see which lifecycle calls a load caused. A load requested outside a frame finishes
 * before LoadScene returns; one requested inside a frame or inside a scene builder is postponed,
 * and its operation object reports when it is done. Step supplies the end of frame at which
 * postponed work happens.
 */
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "tests/engine/core/CoreTestSupport.h"

using namespace engine;
using coretest::CallsOf;
using coretest::Journal;
using coretest::Recorder;

namespace {

// The id tells instances apart, so a test can check which one a search returned and not merely
// that one was found.
struct Marker : Component {
    int id = 0;
};

struct SceneTest : ::testing::Test {
    Journal journal;  // outlives the runtime, whose teardown still writes to it
    Runtime rt;
    void SetUp() override {
        // Each builder runs long after this loop has ended, so it captures its own copy of name.
        for (std::string name : {"Menu", "World", "Hud"})
            rt.RegisterScene(name, [this, name](Scene&) {
                Entity* root = Entity::Create(name + "Root");
                root->AddComponent<Recorder>(&journal, name);
            });
    }
    // Names come in the order of LoadedScenes(), which the tests rely on: ordinary scenes in load
    // order, then the persistent scene.
    std::vector<std::string> SceneNames() const {
        std::vector<std::string> out;
        for (Scene* s : rt.LoadedScenes()) out.push_back(s->Name());
        return out;
    }
};

}  // namespace

TEST_F(SceneTest, SingleLoadReplacesAndAdditiveLoadAdds) {
    // Made before any named scene is loaded, so it lives in the scene the runtime starts with. The
    // first single load must remove that scene too.
    Entity* before = Entity::Create("before");
    Ref<Entity> beforeRef(before);
    auto op = rt.LoadScene("Menu");
    EXPECT_TRUE(op->isDone);
    EXPECT_FALSE(op->failed);
    EXPECT_FALSE(beforeRef);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Menu", "DontDestroyOnLoad"}));
    EXPECT_EQ(rt.ActiveScene()->Name(), "Menu");
    EXPECT_NE(rt.FindEntity("MenuRoot"), nullptr);
    EXPECT_EQ(CallsOf(journal, "Menu"), (Journal{"OnCreate", "OnEnable"})) << "awake inside the load";

    rt.LoadScene("Hud", LoadSceneMode::Additive);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Menu", "Hud", "DontDestroyOnLoad"}));
    EXPECT_EQ(rt.ActiveScene()->Name(), "Menu");
    ASSERT_NE(rt.GetSceneByName("Hud"), nullptr);
    EXPECT_EQ(rt.GetSceneByName("Hud")->Roots().at(0)->GetName(), "HudRoot");

    rt.LoadScene("World");
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"World", "DontDestroyOnLoad"}));
    // Hud was built and replaced without a Step in between, so OnStart and OnFrame are absent, yet
    // it is still disabled before it is destroyed.
    EXPECT_EQ(CallsOf(journal, "Hud"), (Journal{"OnCreate", "OnEnable", "OnDisable", "OnDestroy"}));

    rt.UnloadScene("World");
    EXPECT_EQ(rt.FindEntity("WorldRoot"), nullptr);
}

TEST_F(SceneTest, LoadRequestedInsideAFrameHappensAtItsEnd) {
    // The load replaces the loader's own scene, so what it saw is kept outside it.
    struct Loader : Component {
        // Both pointers lead to locals of the test, which stay readable after the load has
        // destroyed this component.
        std::shared_ptr<SceneLoadOperation>* op = nullptr;
        bool* doneInsideFrame = nullptr;
        void OnFrame() override {
            *op = Runtime::Get().LoadScene("World");
            *doneInsideFrame = (*op)->isDone;
        }
        // The OR keeps a true value written by OnFrame, so the flag ends up false only if the load
        // was pending in both callbacks.
        void OnAfterFrame() override { *doneInsideFrame = *doneInsideFrame || (*op)->isDone; }
    };
    rt.LoadScene("Menu");
    std::shared_ptr<SceneLoadOperation> op;
    // Starts true so that the check below fails if OnFrame never ran to overwrite it.
    bool doneInsideFrame = true;
    auto* loader = Entity::Create("holder")->AddComponent<Loader>();
    loader->op = &op;
    loader->doneInsideFrame = &doneInsideFrame;
    std::vector<std::string> loaded;
    rt.onSceneLoaded = [&](const std::string& name) { loaded.push_back(name); };
    rt.Step(0.1f);
    EXPECT_TRUE(op->isDone);
    EXPECT_FALSE(doneInsideFrame);
    EXPECT_EQ(loaded, (std::vector<std::string>{"World"}));
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"World", "DontDestroyOnLoad"}));
    // The scene built at the end of frame 1 starts on frame 2.
    EXPECT_EQ(CallsOf(journal, "World"), (Journal{"OnCreate", "OnEnable"}));
    rt.Step(0.1f);
    EXPECT_EQ(CallsOf(journal, "World"),
              (Journal{"OnCreate", "OnEnable", "OnStart", "OnFrame", "OnAfterFrame"}));
}

TEST_F(SceneTest, SurvivorsOfSceneLoadsKeepRunning) {
    rt.LoadScene("Menu");
    Entity* keeper = Entity::Create("keeper");
    Entity* keptChild = Entity::Create("child", keeper);
    keptChild->AddComponent<Recorder>(&journal, "kept");
    keptChild->DontDestroyOnLoad();  // moves its root, with a warning
    Ref<Entity> keeperRef(keeper);
    rt.LoadScene("World");
    rt.LoadScene("Hud");
    ASSERT_TRUE(keeperRef);
    EXPECT_EQ(keeper->GetScene(), &rt.PersistentScene());
    EXPECT_EQ(keptChild->GetScene(), &rt.PersistentScene());
    // Two single loads passed without a second OnCreate and without OnDisable or OnDestroy: the
    // entity was moved between scenes, not rebuilt.
    EXPECT_EQ(CallsOf(journal, "kept"), (Journal{"OnCreate", "OnEnable"}));
    EXPECT_EQ(rt.FindEntity("keeper/child"), keptChild);
    // Two recorders are alive here, the kept one and Hud's. The search reaches the ordinary scene
    // before the persistent one, so Hud's is returned.
    EXPECT_EQ(rt.FindObjectOfType<Recorder>(), rt.FindEntity("HudRoot")->GetComponent<Recorder>());
}

TEST_F(SceneTest, InstantiateBuildsAFreshCloneEveryTime) {
    int builds = 0;
    std::string nameSeenOnCreate;
    struct NameReader : Component {
        std::string* seen = nullptr;
        void OnCreate() override { *seen = GetEntity().GetName(); }
    };
    // The builder runs again for each Instantiate call, so the first clone's Eye gets id 1 and the
    // second's gets id 2.
    rt.RegisterTemplate("Enemy", [&](Entity& root) {
        ++builds;
        Entity::Create("Eye", &root)->AddComponent<Marker>()->id = builds;
        // The pointer is set before OnCreate dereferences it, because creation steps wait until
        // the template builder has finished.
        root.AddComponent<NameReader>()->seen = &nameSeenOnCreate;
    });
    Entity* parent = Entity::Create("Spawner");
    Entity* a = rt.Instantiate("Enemy", parent);
    Entity* b = rt.Instantiate("Enemy");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->GetName(), "Enemy(Clone)");
    // The clone's suffix must be in place before OnCreate, where components may already read the
    // name.
    EXPECT_EQ(nameSeenOnCreate, "Enemy(Clone)");
    EXPECT_EQ(a->Parent(), parent);
    EXPECT_EQ(b->Parent(), nullptr);
    EXPECT_EQ(a->Find("Eye")->GetComponent<Marker>()->id, 1);
    EXPECT_EQ(b->Find("Eye")->GetComponent<Marker>()->id, 2);
    EXPECT_EQ(rt.FindEntity("Spawner/Enemy(Clone)/Eye"), a->Find("Eye"));
}

TEST_F(SceneTest, UnknownScenesAndTemplatesAreErrors) {
    coretest::LogCapture logs;
    rt.LoadScene("Menu");
    // The name is checked before anything is unloaded, so a misspelt single load leaves Menu
    // running.
    auto op = rt.LoadScene("Nowhere");
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(op->failed);
    EXPECT_TRUE(logs.Contains(LogType::Error, "Nowhere"));
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Menu", "DontDestroyOnLoad"}))
        << "nothing was unloaded";
    EXPECT_EQ(rt.Instantiate("Ghost"), nullptr);
    EXPECT_TRUE(logs.Contains(LogType::Error, "Ghost"));
    EXPECT_FALSE(rt.HasScene("Nowhere"));
    EXPECT_TRUE(rt.HasScene("Menu"));
}

TEST_F(SceneTest, AFailingBuilderIsLoggedAndKeepsWhatItMade) {
    coretest::LogCapture logs;
    // The exception stops at the runtime, which logs it; LoadScene returns normally and the entity
    // made before the throw stays in the scene.
    rt.RegisterScene("Broken", [](Scene&) {
        Entity::Create("half");
        throw std::runtime_error("builder failed");
    });
    rt.LoadScene("Broken");
    EXPECT_TRUE(logs.Contains(LogType::Exception, "builder failed"));
    EXPECT_NE(rt.FindEntity("half"), nullptr);
}

TEST_F(SceneTest, FindObjectOfTypeSkipsInactiveAndDoomedUnlessAsked) {
    Entity* hidden = Entity::Create("hidden");
    hidden->AddComponent<Marker>()->id = 1;
    hidden->SetActive(false);
    EXPECT_EQ(rt.FindObjectOfType<Marker>(), nullptr);
    ASSERT_NE(rt.FindObjectOfType<Marker>(true), nullptr);
    EXPECT_EQ(rt.FindObjectOfType<Marker>(true)->id, 1);

    Entity* shown = Entity::Create("shown");
    auto* doomed = shown->AddComponent<Marker>();
    doomed->id = 2;
    Entity::Create("inner", shown)->AddComponent<Marker>()->id = 3;
    // Dooms only the component with id 2, not its entity. Searches skip it at once, although no
    // Step has run to remove it.
    rt.Destroy(doomed);
    ASSERT_NE(rt.FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(rt.FindObjectOfType<Marker>()->id, 3) << "a doomed component must not hide its siblings";
    std::vector<int> ids;
    for (Marker* m : rt.FindObjectsOfType<Marker>(true)) ids.push_back(m->id);
    // The argument true brings back the inactive id 1 but not the doomed id 2.
    EXPECT_EQ(ids, (std::vector<int>{1, 3}));
}

TEST_F(SceneTest, TimeSinceSceneLoadRestartsOnSingleLoadsOnly) {
    // The steps are 0.5, 0.25 and 0.25. The single load after the first resets the scene clock,
    // the additive one does not, so it reads 0.25 and then 0.5 while the total reaches 1.0. These
    // values are exact in binary, which suits the exact comparisons.
    rt.Step(0.5f);
    rt.LoadScene("Menu");
    rt.Step(0.25f);
    EXPECT_DOUBLE_EQ(Time::TimeSinceSceneLoad(), 0.25);
    rt.LoadScene("Hud", LoadSceneMode::Additive);
    rt.Step(0.25f);
    EXPECT_DOUBLE_EQ(Time::TimeSinceSceneLoad(), 0.5);
    EXPECT_DOUBLE_EQ(Time::TimeSinceStart(), 1.0);
}

TEST_F(SceneTest, CompletedCallbackRunsWhenTheLoadIsDone) {
    struct Loader : Component {
        bool called = false;
        void OnFrame() override {
            // Limits the request to the first frame; later frames would load Hud again.
            if (Time::FrameCount() != 1) return;
            auto op = Runtime::Get().LoadScene("Hud", LoadSceneMode::Additive);
            // Can be attached after LoadScene returns because the load waits for the end of the
            // frame. Capturing this works since an additive load leaves the loader's scene in
            // place.
            op->completed = [this] { called = true; };
        }
    };
    auto* loader = Entity::Create("loader")->AddComponent<Loader>();
    Ref<Loader> ref(loader);
    rt.Step(0.1f);
    ASSERT_TRUE(ref);
    EXPECT_TRUE(loader->called);
}

TEST_F(SceneTest, LoadRequestedByASceneBuilderWaitsUntilThatBuilderReturns) {
    rt.RegisterScene("Boot", [this](Scene&) {
        Entity::Create("BootRoot")->AddComponent<Recorder>(&journal, "Boot");
        // The request is served after this builder returns but before the outer LoadScene("Boot")
        // does, so the caller already finds Menu loaded. Boot still goes through its creation and
        // destruction calls.
        auto op = rt.LoadScene("Menu");
        EXPECT_FALSE(op->isDone) << "the scene being built must not be unloaded under its builder";
        Entity::Create("AfterRequest");
    });
    rt.LoadScene("Boot");
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Menu", "DontDestroyOnLoad"}));
    EXPECT_EQ(CallsOf(journal, "Boot"), (Journal{"OnCreate", "OnEnable", "OnDisable", "OnDestroy"}));
    EXPECT_NE(rt.FindEntity("MenuRoot"), nullptr);
}

TEST_F(SceneTest, EntitiesMadeWhileAScenesUnloadsGoWithIt) {
    // Creates an entity at the awkward moment when its own scene is being torn down. It must
    // neither survive in World nor keep the old scene listed.
    struct Spawner : Component {
        void OnDestroy() override { Entity::Create("made during unload"); }
    };
    rt.LoadScene("Menu");
    rt.LoadScene("Hud", LoadSceneMode::Additive);
    Entity::Create("spawner")->AddComponent<Spawner>();  // in Menu, the active scene
    rt.LoadScene("World");
    EXPECT_EQ(rt.FindEntity("made during unload"), nullptr);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"World", "DontDestroyOnLoad"}));
}
