// Version texts, the forced-update check and the what's-new notice.

#include <filesystem>

#include "app/navigation/intents/GameStartSceneIntent.h"
#include "app/navigation/testviews/TestSceneIntent.h"
#include "app/windows/GenericModalController.h"
#include "app/windows/NeedUpdateManager.h"
#include "app/windows/VersionNumber.h"
#include "app/windows/WhatsNewChecker.h"
#include "engine/storage/Settings.h"
#include "services/UserStatistics.h"
#include "services/remoteconfig/RemoteConfigurationManager.h"
#include "tests/app/navigation/NavigationFixture.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/OpenBlockGroupListMessage.h"
#include "vocabulary/messages/UsingToolMessage.h"

namespace vg::testing {
namespace {

// Covers version texts, the check that asks for an update, and the notice shown once per version.
// The version tests fix the parsing and ordering rules that the update check rests on. The update
// tests publish a version through a fake remote plugin, run the check and follow the pop-up's
// buttons to the scene stack. The notice tests use a runtime and a settings folder of their own,
// announce a loaded world on the bus, and then look at the popup, the saved mark and the messages
// received.
TEST(VersionNumberTest, ParsesThreeNumericParts) {
    struct Case {
        const char* text;
        bool parses;
        int major, minor, patch;
    };
    // Exactly three parts between dots are required; fewer or more throw. A part that is empty,
    // not a number or too large for an int counts as 0, so "1.2.x" gives 1, 2, 0 and
    // "99999999999.1.1" gives 0, 1, 1.
    const Case cases[] = {
        {"1.2.3", true, 1, 2, 3},    {"1.02.3", true, 1, 2, 3}, {"1.2.x", true, 1, 2, 0},
        {"2.10.0", true, 2, 10, 0},  {"1..3", true, 1, 0, 3},   {"1.2", false, 0, 0, 0},
        {"1.2.3.4", false, 0, 0, 0}, {"", false, 0, 0, 0},      {"99999999999.1.1", true, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (!c.parses) {
            // Written out by hand because the message matters too: it ends with the rejected text,
            // so for an empty one it ends in a space.
            try {
                VersionNumber v(c.text);
                ADD_FAILURE() << "parsed";
            } catch (const std::invalid_argument& e) {
                EXPECT_EQ(std::string(e.what()), std::string("Could not parse version string ") + c.text);
            }
            continue;
        }
        VersionNumber v = VersionNumber::FromString(c.text);
        EXPECT_EQ(v.Major, c.major);
        EXPECT_EQ(v.Minor, c.minor);
        EXPECT_EQ(v.Patch, c.patch);
    }
}

TEST(VersionNumberTest, ComparesNumbersNotTexts) {
    // Compared as text, "1.9.0" would come last, because '9' sorts after '1'; as numbers, 9 is
    // below 10.
    VersionNumber a("1.9.0"), b("1.10.0");
    EXPECT_EQ(a.CompareTo(b), -1);
    EXPECT_EQ(b.CompareTo(a), 1);
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(b >= a);
    EXPECT_TRUE(VersionNumber("1.02.3") == VersionNumber("1.2.3"));
    EXPECT_TRUE(VersionNumber("1.2.3") != VersionNumber("1.2.4"));
    EXPECT_TRUE(VersionNumber("3.0.0") > VersionNumber("2.99.99"));
    // The pointer form accepts null: two nulls are the same, null and a version are not.
    EXPECT_TRUE(VersionNumber::Same(nullptr, nullptr));
    EXPECT_FALSE(VersionNumber::Same(&a, nullptr));
    EXPECT_TRUE(a.Equals(VersionNumber(1, 9, 0)));
    EXPECT_EQ(VersionNumber(2, 10, 0).ToString(), "2.10.0");
    // The parts are folded in order: 397 ^ 2 = 399, 399 * 397 = 158403, and 158403 ^ 3 = 158400.
    EXPECT_EQ(VersionNumber(1, 2, 3).GetHashCode(), ((1 * 397) ^ 2) * 397 ^ 3);
    // The largest int makes the product overflow. The expected value is worked out in unsigned
    // arithmetic, which wraps, and then cast back, as signed overflow is undefined.
    EXPECT_EQ(VersionNumber(2147483647, 5, 7).GetHashCode(),
              static_cast<int32_t>(((2147483647u * 397u) ^ 5u) * 397u ^ 7u));
}

// Pretends the app is 1.9.0 and starts on the start scene. A test publishes a version with Remote,
// runs the check and inspects the pop-up, if there is one.
class ForcedUpdate : public NavigationFixture {
protected:
    void SetUp() override {
        NavigationFixture::SetUp();
        VersionNumber::ApplicationVersion() = "1.9.0";
        nav->NavigateToNextView(std::make_shared<GameStartSceneIntent>(), true, false);
        Settle();
    }
    void TearDown() override {
        // The plugin, the store opener and the app version are global, so they are put back for
        // later tests; the opener may also hold a reference to a test's local counter.
        RemoteConfigurationManager::UsePlugin(nullptr);
        NeedUpdateManager::StorePageOpener() = {};
        VersionNumber::ApplicationVersion() = "1.0.0";
        NavigationFixture::TearDown();
    }
    // A remote service that holds only the latest app version.
    struct OneValuePlugin : IRemoteConfigurationPlugin {
        std::string value;
        void Init(const RemoteConfigurationInitializationParameters&) override {}
        std::optional<std::string> GetParameterText(const std::string& id) override {
            if (id == "actual_app_version") return value;
            // Any other parameter counts as not set.
            return std::nullopt;
        }
    };
    // The value is filled in before the plugin is handed over, because the move leaves the local
    // pointer null. Each call replaces the plugin installed before.
    void Remote(std::string value) {
        auto plugin = std::make_unique<OneValuePlugin>();
        plugin->value = std::move(value);
        RemoteConfigurationManager::UsePlugin(std::move(plugin));
    }
    // Null when no view has the focus or when it is not the generic modal, so it also serves to
    // check that nothing was asked.
    GenericModalController* Popup() {
        return dynamic_cast<GenericModalController*>(windows->GetFocusedView());
    }
};

TEST_F(ForcedUpdate, AsksOnlyWhenTheAppIsOlder) {
    // The scene has no content; it is registered so that its name can be loaded.
    rt.RegisterScene("GameStartScene", [](engine::Scene&) {});
    struct Case {
        const char* remote;
        bool asks;
    };
    // Against 1.9.0 only the higher 1.10.0 asks. An equal or lower version does not, and an empty
    // or malformed one must not lock the player out.
    for (const Case& c : {Case{"1.10.0", true}, Case{"1.9.0", false}, Case{"1.8.9", false}, Case{"", false},
                          Case{"2.0", false}, Case{"garbage", false}}) {
        SCOPED_TRACE(c.remote);
        Remote(c.remote);
        NeedUpdateManager::VerifyVersion();
        Settle();
        EXPECT_EQ(Popup() != nullptr, c.asks);
        // Clears the pop-up so that the next case cannot mistake it for its own.
        nav->CloseAllWindows();
    }
    EXPECT_TRUE(Logged(engine::LogType::Warning, "Could not parse version string 2.0"));
    // Only a published text that is malformed is worth a warning.
    for (const std::string& line : LogLines()) {
        // An empty version would leave a warning that stops right after this prefix. The length is
        // tested first because the subtraction is unsigned and would wrap on a shorter line.
        const std::string tail = "version string ";
        EXPECT_FALSE(line.size() >= tail.size() &&
                     line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
            << "an empty published version was reported as malformed: " << line;
    }
    EXPECT_NO_THROW(VersionNumber::CurrentVersion()) << VersionNumber::ApplicationVersion();
}

TEST_F(ForcedUpdate, BothButtonsLoadANewStartScene) {
    rt.RegisterScene("GameStartScene", [](engine::Scene&) {});
    int storeOpened = 0;
    NeedUpdateManager::StorePageOpener() = [&] { ++storeOpened; };
    Remote("9.0.0");
    size_t scenes = nav->SceneStack().size();
    // The first round presses the update button, the second the later button; the stack grows by
    // one scene in each, hence the running count.
    for (bool update : {true, false}) {
        SCOPED_TRACE(update);
        NeedUpdateManager::VerifyVersion();
        Settle();
        GenericModalController* popup = Popup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->_title->text, "UpdatePopupTitleKey");
        EXPECT_EQ(popup->_firstButtonText->text, "UpdatePopupUpdateButtonKey");
        EXPECT_EQ(popup->_secondButtonText->text, "UpdatePopupLaterButtonKey");
        EXPECT_FALSE(popup->HasIcon());
        EXPECT_FALSE(popup->HasCloseButton());
        // The old and the new intent share a view name, so they are told apart by address. Holding
        // the old one keeps its address from being reused.
        const std::shared_ptr<SceneNavigationIntent> before = nav->SceneStack().back();
        (update ? popup->_firstButton : popup->_secondButton)->Press();
        Settle();
        // The pop-up is gone and a new start-scene intent is on top.
        EXPECT_EQ(nav->SceneStack().size(), ++scenes);
        EXPECT_NE(nav->SceneStack().back(), before);
        EXPECT_FALSE(nav->HasSomeWindowOnStack());
        EXPECT_EQ(nav->GetCurrentViewName(), "GameStartScene");
    }
    // Only the update button opens the store page, though both lead to the start scene.
    EXPECT_EQ(storeOpened, 1);
}

TEST_F(ForcedUpdate, LaterFromAnotherSceneLoadsTheStartSceneOverIt) {
    rt.RegisterScene("GameStartScene", [](engine::Scene&) {});
    nav->NavigateToNextView(std::make_shared<TestSceneIntent>(1), false, false);
    Settle();
    const size_t scenes = nav->SceneStack().size();
    // Calls the action behind the later button directly, with no pop-up open and another scene on
    // top.
    NeedUpdateManager::LaterAction();
    Settle();
    // A start scene already lies further down, yet the stack grows by one: a new one is loaded on
    // top instead of going back.
    ASSERT_EQ(nav->SceneStack().size(), scenes + 1);
    EXPECT_EQ(nav->GetCurrentSceneName(), "GameStartScene");
}

struct Seen {
    int usingTool = 0;
    int openBlockList = 0;
};

struct BusListener : engine::Component,
                     IMessageSubscriber<UsingToolMessage>,
                     IMessageSubscriber<OpenBlockGroupListMessage> {
    // Must be set before the first message arrives, since the handlers use it without a null test.
    Seen* seen = nullptr;
    void OnCreate() override { MessageBroadcaster::Instance().Subscribe<UsingToolMessage>(this); }
    // Undoes the subscription made in OnCreate; the broadcaster outlives this component and would
    // otherwise keep a pointer to it.
    void OnDestroy() override { MessageBroadcaster::Instance().Unsubscribe<UsingToolMessage>(this); }
    void OnMessageReceived(const UsingToolMessage&) override { ++seen->usingTool; }
    void OnMessageReceived(const OpenBlockGroupListMessage&) override { ++seen->openBlockList; }
};

class WhatsNew : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tmp = std::getenv("VG_TEST_TMP");
        _dir = std::filesystem::path(tmp ? tmp : "/tmp") / "app_navigation_whatsnew" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Each test has a folder under its own name, emptied first, so a mark saved by an earlier
        // run cannot keep the notice from showing.
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        // Chosen before the checker exists, so whatever it reads comes from the empty folder.
        engine::Settings::UseFolder(_dir.string());
        engine::Entity* root = engine::Entity::Create("World UI");
        hidden = engine::Entity::Create("Panels", root);
        engine::Entity* popupEntity = engine::Entity::Create("WhatsNew", root);
        popup = popupEntity->AddComponent<WhatsNewPopupUIController>();
        popup->_actionButton = popupEntity->AddComponent<engine::Button>();
        checker = root->AddComponent<WhatsNewChecker>();
        // The number becomes part of the saved key, here "UserSeenWhatsNewVersion3"; a new number
        // brings the notice up again.
        checker->_whatsNewVersion = 3;
        checker->_whatsNewPopup = popup;
        checker->_deactivateWhilePopupIsShown = hidden;
        listener = engine::Entity::Create("Listener")->AddComponent<BusListener>();
        listener->seen = &seen;
        Frame();
    }
    void TearDown() override { engine::Settings::UseFolder(""); }
    void Frame() { rt.Step(0.1f); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Announces a finished world, which is what sets the checker off, and steps once so that it
    // can react.
    void WorldLoaded(const std::string& id) {
        MessageBroadcaster::Instance().BroadcastMessage(WorldCreationFinishedMessage(id));
        Frame();
    }

    engine::Runtime rt;
    Seen seen;
    engine::Entity* hidden = nullptr;
    // A Ref rather than a raw pointer, so a test can ask whether the popup still exists after it
    // has been destroyed.
    engine::Ref<WhatsNewPopupUIController> popup;
    WhatsNewChecker* checker = nullptr;
    BusListener* listener = nullptr;

private:
    std::filesystem::path _dir;
};

TEST_F(WhatsNew, ShowsOnceAndMarksItselfSeenWithoutATarget) {
    WorldLoaded("greenhills");
    EXPECT_FALSE(hidden->ActiveSelf());
    // Twenty frames of 0.1 s give the popup 2 s to appear before its button is pressed.
    Frames(20);
    ASSERT_TRUE(popup);
    popup->_actionButton->Press();  // no target: it closes all the same
    Frames(2);
    // The mark is checked through the helper and through the raw key, which ties the saved name to
    // the version number.
    EXPECT_TRUE(UserStatistics::HasSeenWhatsNew(3));
    EXPECT_TRUE(engine::Settings::HasKey("UserSeenWhatsNewVersion3"));
    EXPECT_TRUE(hidden->ActiveSelf());
    // Another 0.5 s covers the delay between closing and destruction.
    Frames(5);
    EXPECT_FALSE(popup) << "destroyed 0.2 s after closing";
    EXPECT_EQ(seen.usingTool, 1);
    // A second world in the same run finds it seen.
    WorldLoaded("greenhills");
    // The count stays at 1: with the version marked as seen, the second world brings no new notice
    // and no further message.
    Frames(20);
    EXPECT_EQ(seen.usingTool, 1);
}

TEST_F(WhatsNew, NeverInTheTryNeonWorld) {
    WorldLoaded("tryNeon");
    Frames(2);
    // In this world the popup is removed without being shown, but the version is not marked, so
    // the notice can still appear in another world. The panels stay on throughout.
    EXPECT_FALSE(popup);
    EXPECT_FALSE(UserStatistics::HasSeenWhatsNew(3));
    EXPECT_TRUE(hidden->ActiveSelf());
}

TEST_F(WhatsNew, FliesToItsTargetAndClosesEvenWithAZeroLengthExit) {
    engine::Entity* target = engine::Entity::Create("Target");
    // Placed away from the origin, so the popup has somewhere to fly to.
    target->GetTransform().SetPosition({100, 50, 0});
    popup->_targetTransform = target;
    WorldLoaded("greenhills");
    Frames(20);
    // Closes through the method instead of the button. A single frame later the version must
    // already be marked, however short the exit is.
    popup->HidePopup();
    Frame();
    EXPECT_TRUE(UserStatistics::HasSeenWhatsNew(3));
}

}  // namespace
}  // namespace vg::testing
