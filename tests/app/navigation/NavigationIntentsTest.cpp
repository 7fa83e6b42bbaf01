// The shell's intents: what each opens, the bundles it needs and its preparation.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/navigation/SceneBundles.h"
#include "app/navigation/intents/BrimvalePlayerSceneIntent.h"
#include "app/navigation/intents/CountdownWindowIntent.h"
#include "app/navigation/intents/FeedbackWindowIntent.h"
#include "app/navigation/intents/GameStartSceneIntent.h"
#include "app/navigation/intents/GenericModalIntent.h"
#include "app/navigation/intents/InGameMenuIntent.h"
#include "app/navigation/intents/InGameResetConfirmationIntent.h"
#include "app/navigation/intents/LoginWindowIntent.h"
#include "app/navigation/intents/MoreAppsWindowIntent.h"
#include "app/navigation/intents/PastSeasonsWindowIntent.h"
#include "app/navigation/intents/PersonalGalleryWindowIntent.h"
#include "app/navigation/intents/ProfileWindowIntent.h"
#include "app/navigation/intents/RecoverPasswordWindowIntent.h"
#include "app/navigation/intents/SeasonSceneIntent.h"
#include "app/navigation/intents/SettingsWindowIntent.h"
#include "app/navigation/intents/SignupWindowIntent.h"
#include "app/navigation/intents/SocialGallerySceneIntent.h"
#include "app/navigation/intents/WorldSelectorIntent.h"
#include "app/navigation/testviews/TestModalWindowIntent.h"
#include "app/navigation/testviews/TestWindowIntent.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace vg {
namespace {

using Type = WindowNavigationIntent::WindowType;

// Checks the intents as plain objects, with no navigation manager running. The window tests read
// the id, kind and carried values straight from each intent. The scene tests replace the static
// bundle hooks with recorders, run an intent's preparation as a routine on a host component, and
// count the frames it takes. Those hooks are shared by the whole process, so each test that sets
// one has it emptied again before the next test starts.
struct WindowCase {
    std::shared_ptr<WindowNavigationIntent> intent;
    WindowId id;
    Type type;
    const char* name;
};

// One row per intent. The name column serves both as the trace label and as the text WindowIdName
// must give for the id, so a renamed window shows up here.
TEST(WindowIntents, NameTheirWindowAndKind) {
    const std::vector<WindowCase> cases = {
        {std::make_shared<FeedbackWindowIntent>(), WindowId::FeedbackWindow, Type::FullScreen,
         "FeedbackWindow"},
        {std::make_shared<GenericModalIntent>("t", "", "ok", nullptr), WindowId::FriendlyPopup, Type::Modal,
         "FriendlyPopup"},
        {std::make_shared<ProfileWindowIntent>(), WindowId::Profile, Type::FullScreen, "Profile"},
        {std::make_shared<PersonalGalleryWindowIntent>(), WindowId::PersonalGallery, Type::FullScreen,
         "PersonalGallery"},
        {std::make_shared<PastSeasonsWindowIntent>(), WindowId::PastSeasons, Type::FullScreen, "PastSeasons"},
        {std::make_shared<MoreAppsWindowIntent>(), WindowId::MoreApps, Type::FullScreen, "MoreApps"},
        {std::make_shared<LoginWindowIntent>(), WindowId::Login, Type::FullScreen, "Login"},
        {std::make_shared<SignupWindowIntent>(), WindowId::Signup, Type::FullScreen, "Signup"},
        {std::make_shared<RecoverPasswordWindowIntent>(), WindowId::PasswordRecover, Type::FullScreen,
         "PasswordRecover"},
        {std::make_shared<InGameMenuIntent>(), WindowId::InGameMenu, Type::FullScreen, "InGameMenu"},
        {std::make_shared<InGameResetConfirmationIntent>(), WindowId::InGameResetConfirmation,
         Type::FullScreen, "InGameResetConfirmation"},
        {std::make_shared<CountdownWindowIntent>(), WindowId::CountdownWindow, Type::Modal,
         "CountdownWindow"},
        {std::make_shared<TestWindowIntent>(), WindowId::TestWindow, Type::FullScreen, "TestWindow"},
        {std::make_shared<TestModalWindowIntent>(), WindowId::TestWindowModal, Type::Modal,
         "TestWindowModal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.intent->Id(), c.id);
        EXPECT_EQ(c.intent->Type(), c.type);
        EXPECT_TRUE(c.intent->HasTransition());
        EXPECT_FALSE(c.intent->UseMultitouch());
        EXPECT_EQ(WindowIdName(c.id), c.name);
    }
    // Pins two numeric values of the enumeration, so a change that shifts the numbering fails here
    // even though the names still compile.
    EXPECT_EQ(static_cast<int>(WindowId::BlocksPackDetail), 36);
    EXPECT_EQ(static_cast<int>(WindowId::InsufficientBalancePopup), 26);
}

// The id is worked out at each call and not fixed when the intent is built. The same object on the
// stack goes from Settings to LoggedSettings and back as the flag changes, so code must not keep
// an old id and expect it to match later.
TEST(WindowIntents, SettingsFollowsTheLoginStateEvenOnAStack) {
    bool loggedIn = false;
    SettingsWindowIntent::EmailLoginSource() = [&] { return loggedIn; };
    auto intent = std::make_shared<SettingsWindowIntent>();
    std::vector<std::shared_ptr<WindowNavigationIntent>> stack{intent};
    EXPECT_EQ(stack.back()->Id(), WindowId::Settings);
    loggedIn = true;
    EXPECT_EQ(stack.back()->Id(), WindowId::LoggedSettings);
    loggedIn = false;
    EXPECT_EQ(stack.back()->Id(), WindowId::Settings);
    // The source is static and its lambda refers to a local variable, so it must be emptied before
    // this test returns.
    SettingsWindowIntent::EmailLoginSource() = {};
}

TEST(WindowIntents, CarryWhatTheyWereGiven) {
    FeedbackWindowIntent feedback(2, 5);
    EXPECT_EQ(feedback.CurrentStack(), 2);
    EXPECT_EQ(feedback.CurrentSceneStack(), 5);
    auto after = std::make_shared<GameStartSceneIntent>();
    SignupWindowIntent signup("hello", after);
    EXPECT_EQ(signup.Message, "hello");
    // Compares pointers: the intent must hold the very object it was given, not an equal copy.
    EXPECT_EQ(signup.IntentForReplaceAfterSuccess, after);
    int ended = 0;
    CountdownWindowIntent countdown([&] { ++ended; });
    countdown.OnCountdowEndsAction();
    EXPECT_EQ(ended, 1);

    // The arguments after the icon type are, in order, the close action, the second label, the
    // second action, the custom picture and the sound. Several accept nullptr, so a misplaced one
    // may still compile.
    GenericModalIntent modal("Title", "Text", "Ok", nullptr, AlertIcon::AlertType::GIFT, nullptr, "", nullptr,
                             nullptr, MappedUiSounds::PopupOpen);
    EXPECT_EQ(modal.Title(), "Title");
    EXPECT_EQ(modal.Text(), "Text");
    EXPECT_EQ(modal.FirstButtonText(), "Ok");
    EXPECT_EQ(modal.IconType(), AlertIcon::AlertType::GIFT);
    EXPECT_EQ(modal.SoundToPlayOnEnable, MappedUiSounds::PopupOpen);
    EXPECT_FALSE(modal.SecondButtonAction());
}

// The bundle list is compared in order, because bundles are loaded in the order in which it names
// them.
struct SceneCase {
    std::shared_ptr<SceneNavigationIntent> intent;
    const char* scene;
    bool animated;
    std::vector<std::string> bundles;
};

// Hosts the scene tests. SetUp installs recording bundle hooks, so no real bundle is touched, and
// the three lists show what was started, finished and unloaded.
class SceneIntents : public ::testing::Test {
protected:
    void SetUp() override {
        SceneBundles::Installed().load = [this](const std::string& name) { return Load(name); };
        SceneBundles::Installed().unload = [this](const std::string& name) { unloaded.push_back(name); };
    }
    // Empties the save hook as well as the bundle hooks, because a test may leave it holding a
    // lambda that refers to its own locals.
    void TearDown() override {
        SceneBundles::Installed() = {};
        BrimvalePlayerSceneIntent::DeleteLocalSave() = {};
    }
    // Each bundle takes one frame, so the order and the waiting both show.
    engine::Routine Load(std::string name) {
        // The name is taken by value, so the coroutine owns its copy and can still read it after
        // the one-frame wait.
        started.push_back(name);
        co_await engine::NextFrame{};
        finished.push_back(name);
    }
    // Frames until the preparation ends; -1 when it never does.
    int Prepare(SceneNavigationIntent& intent) {
        engine::Entity* host = engine::Entity::Create("host");
        auto* component = host->AddComponent<engine::Component>();
        // A routine needs a component to run on, hence the throwaway host entity. Preparation may
        // end within this call when it has nothing to wait for.
        auto handle = component->StartRoutine(intent.PrepareToLoadScene());
        for (int frame = 0; frame < 50; ++frame) {
            // Checked before stepping, so the result is the number of frames that were needed: 0
            // means the routine ended without any. Fifty frames bound the loop.
            if (!handle.IsRunning()) return frame;
            rt.Step(1 / 60.f);
        }
        return -1;
    }
    // Builds the least a player intent needs: an id for the save and the two bundle names that its
    // dependency list takes from the world data.
    static std::shared_ptr<WorldSelectionConfig> World(const std::string& id) {
        auto config = std::make_shared<WorldSelectionConfig>();
        config->WorldData.WorldId = id;
        config->WorldData.MapData._assetBundleName = "map-castle";
        config->WorldData.ThemeData._assetBundleName = "theme-medieval";
        return config;
    }

    engine::Runtime rt;
    std::vector<std::string> started, finished, unloaded;
};

// The player scene builds its list from the world: the common theme first, then the map, then the
// theme of that world. The other scenes have fixed lists, two of them empty.
TEST_F(SceneIntents, NameTheirSceneFadeAndBundles) {
    const std::vector<SceneCase> cases = {
        {std::make_shared<GameStartSceneIntent>(), "GameStartScene", false, {"windows", "characters"}},
        {std::make_shared<WorldSelectorIntent>(),
         "VoxelPlayerWorldSelector",
         true,
         {"theme-0-common", "theme-greenhills"}},
        {std::make_shared<SeasonSceneIntent>(), "ExampleSeasonScene", true, {}},
        {std::make_shared<SocialGallerySceneIntent>(), "ExampleSocialGalleryScene", true, {}},
        {std::make_shared<BrimvalePlayerSceneIntent>(World("w1"), nullptr, false, false),
         "BrimvalePlayer",
         true,
         {"theme-0-common", "map-castle", "theme-medieval"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        EXPECT_EQ(c.intent->SceneName(), c.scene);
        EXPECT_EQ(c.intent->AnimatedTransition(), c.animated);
        EXPECT_EQ(c.intent->AssetBundleDependences(), c.bundles);
        EXPECT_FALSE(c.intent->HasWindowInStack());
        // None of these intents has been opened, so there is no scene controller to point to yet.
        EXPECT_EQ(c.intent->Controller(), nullptr);
    }
    // The last row is the player scene and the first the start scene, so these checks depend on
    // the order of the table.
    EXPECT_TRUE(cases.back().intent->UseMultitouch());
    EXPECT_TRUE(cases.back().intent->ShouldUnloadBundles());
    EXPECT_FALSE(cases.front().intent->UseMultitouch());
}

TEST_F(SceneIntents, LoadBundlesOneAfterAnother) {
    GameStartSceneIntent intent;
    int frames = Prepare(intent);
    EXPECT_EQ(started, (std::vector<std::string>{"windows", "characters"}));
    EXPECT_EQ(finished, started);
    // Each bundle waits one frame, so two bundles loaded in turn take 2 frames. Loaded side by
    // side they would take 1, which the matching lists above would not reveal.
    EXPECT_EQ(frames, 2);
}

TEST_F(SceneIntents, WithoutBundlesPrepareInOneStep) {
    SeasonSceneIntent season;
    EXPECT_EQ(Prepare(season), 0);
    WorldSelectorIntent selector;
    // Removes the loader that SetUp installed. The selector does have two bundles, so the 0 below
    // comes from the absent loader and not from an empty list.
    SceneBundles::Installed() = {};
    EXPECT_EQ(Prepare(selector), 0);  // nothing installed: bundles are skipped
}

// The first preparation deletes the save and clears NeedDeleteSave on the intent. Since the same
// intent can be prepared again when its scene is reloaded, the cleared flag is what keeps a later
// visit from wiping new progress.
TEST_F(SceneIntents, PlayerSceneDeletesTheSaveOnlyOnce) {
    std::vector<std::string> deleted;
    BrimvalePlayerSceneIntent::DeleteLocalSave() = [&](const std::string& id) { deleted.push_back(id); };
    BrimvalePlayerSceneIntent intent(World("castle-7"), nullptr, true, true, ToolKind::Drill);
    EXPECT_EQ(intent.ToolToTry, ToolKind::Drill);
    EXPECT_TRUE(intent.ShowInterstitialOnDestroy);
    EXPECT_FALSE(intent.OpenStoreOnStart);
    // Three bundles at one frame each; deleting the save adds no frame.
    EXPECT_EQ(Prepare(intent), 3);
    EXPECT_EQ(deleted, (std::vector<std::string>{"castle-7"}));
    EXPECT_FALSE(intent.NeedDeleteSave);
    Prepare(intent);
    EXPECT_EQ(deleted.size(), 1u);
    // The bundles, unlike the save, are handled on both runs: 2 x 3 = 6 starts.
    EXPECT_EQ(started.size(), 6u);
}

// UnloadBundles may be called on any scene intent. For the start scene it does nothing although
// that scene has bundles, while the player scene gives back all three in the order they were
// loaded, with a log line for the last one.
TEST_F(SceneIntents, UnloadOnlyWhenAskedTo) {
    std::vector<std::string> lines;
    int hook = engine::Log::AddHook(
        [&](const std::string& line, const std::string&, engine::LogType) { lines.push_back(line); });
    GameStartSceneIntent start;
    start.UnloadBundles();
    EXPECT_TRUE(unloaded.empty());
    BrimvalePlayerSceneIntent player(World("w"), nullptr, false, false);
    player.UnloadBundles();
    // Removed before the ASSERT below, which can leave the test early while the hook still refers
    // to the local list.
    engine::Log::RemoveHook(hook);
    EXPECT_EQ(unloaded, (std::vector<std::string>{"theme-0-common", "map-castle", "theme-medieval"}));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "<color=yellow>[NavigationManager]</color> Bundle Unloaded: theme-medieval");
}

}  // namespace
}  // namespace vg
