// The title screen's banner choice and clouds, and the loading screen's bar and fade.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/interface/loading/LoadingScreenController.h"
#include "gameplay/interface/start/BackgroundAnimationController.h"
#include "gameplay/interface/start/CrossAppVideoBannerController.h"
#include "gameplay/interface/start/GameStartSceneController.h"
#include "services/remoteconfig/RemoteConfigurationManager.h"
#include "tests/support/LogCapture.h"

namespace {

using vg::RemoteConfigurationManager;

// The tests below advance time by hand with this step, so the distances they expect can be
// computed from it.
constexpr float kStep = 1 / 30.f;

engine::RectTransform& RectOf(engine::Entity& e) {
    return e.UseTransform<engine::RectTransform>();
}

// Checks which banner gets which app from a remote value and an embedded default. The embedded
// configuration belongs to the whole process, so every test works on it between a saved copy and
// its return in TearDown.
class Banner : public ::testing::Test {
protected:
    void SetUp() override {
        saved = RemoteConfigurationManager::Embedded();
        MakeTitle();
    }
    // A title screen with two banners that have not been set up.
    void MakeTitle() {
        // Each call makes a new controller and new banners and points the fixture at them. The
        // earlier ones are not removed, merely no longer looked at.
        controller = engine::Entity::Create("Title")->AddComponent<vg::GameStartSceneController>();
        banners.clear();
        for (const char* name : {"Banner0", "Banner1"}) {
            engine::Entity* banner = engine::Entity::Create(name);
            // Starts hidden, so a banner that shows afterwards was switched on by the controller.
            banner->SetActive(false);
            auto* video = banner->AddComponent<vg::CrossAppVideoBannerController>();
            video->_crossAppConfigs = vg::CrossAppPromotion::Configs();
            banners.push_back(video);
            // Both lists are filled in the same order, so index 0 is Banner0 in each and Shown(0)
            // speaks of the same banner as the name in SetUpBanners.
            controller->_crossAppButtons.push_back(banner);
        }
    }
    // "Banner0=tavimo" for each banner that was set up, with the app it keeps.
    std::vector<std::string> SetUpBanners() const {
        // A banner that was never set up has no chosen app and is left out, so an empty list means
        // that none was set up.
        std::vector<std::string> out;
        for (auto* banner : banners)
            if (const vg::CrossAppConfig* config = banner->Chosen())
                out.push_back(banner->GetEntity().GetName() + "=" + config->CrossAppId());
        return out;
    }
    void TearDown() override { RemoteConfigurationManager::Embedded() = saved; }
    void EmbeddedDefault(const std::string& value) {
        // Emptied first, so that the one value given below is all that can be found.
        RemoteConfigurationManager::Embedded() = {};
        RemoteConfigurationManager::Embedded()._countryBasedEmbeddedConfigurations = {
            {"GLOBAL", {{{"cross_app_video", value}}}}};
    }
    bool Shown(int i) { return controller->_crossAppButtons[i]->ActiveSelf(); }

    engine::Runtime rt;
    vg::EmbeddedRemoteConfiguration saved;
    vg::GameStartSceneController* controller = nullptr;
    std::vector<vg::CrossAppVideoBannerController*> banners;
};

TEST_F(Banner, TheRemoteValueChoosesOneBannerAndAnUnknownOneFallsBackToTheDefault) {
    // The first row has a usable default and still shows nothing: "off" is a value in its own
    // right and does not fall back. The last row does fall back, because "nonsense" is no known
    // value, and its default tzorb goes to the same banner as tavimo.
    const struct {
        const char* remote;
        const char* embedded;
        std::vector<std::string> setUp;
        bool shown0, shown1;
    } rows[] = {
        {"off", "tavimo", {}, false, false},
        {"veskara", "off", {"Banner1=veskara"}, false, true},
        {"tavimo", "off", {"Banner0=tavimo"}, true, false},
        {"nonsense", "tzorb", {"Banner0=tzorb"}, true, false},
    };
    for (const auto& row : rows) {
        EmbeddedDefault(row.embedded);
        // A new title for each row; otherwise a banner set up by the row before would still count
        // in this one.
        MakeTitle();
        controller->SetupCrossAppButton(row.remote);
        EXPECT_EQ(SetUpBanners(), row.setUp) << row.remote;
        EXPECT_EQ(Shown(0), row.shown0) << row.remote;
        EXPECT_EQ(Shown(1), row.shown1) << row.remote;
    }
}

TEST_F(Banner, ADefaultThatIsNoneOfTheFourValuesShowsNoBannerAndIsLogged) {
    // Starts with a known value on purpose: the default has to match as a whole.
    EmbeddedDefault("veskara2");
    // Switched on beforehand, so the check below shows that the controller hides the banner and
    // does not merely leave it alone.
    controller->_crossAppButtons[0]->SetActive(true);
    vgtest::LogCapture log;
    controller->SetupCrossAppButton("unknown");
    EXPECT_TRUE(SetUpBanners().empty());
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(log.Has("Unknown cross-promotion value \"unknown\" and default \"veskara2\""));
}

class Clouds : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Entity* root = engine::Entity::Create("Canvas");
        RectOf(*root).sizeDelta = {1280, 720};
        scaler = root->AddComponent<engine::CanvasScaler>();
        // Equal to the canvas size, so no scaling comes in and all positions below can be read in
        // the same units.
        scaler->referenceResolution = {1280, 720};
        engine::Entity* view = engine::Entity::Create("Sky", root);
        auto& viewRect = RectOf(*view);
        viewRect.sizeDelta = {1280, 720};
        clouds = root->AddComponent<vg::BackgroundAnimationController>();
        clouds->_viewPort = &viewRect;
        clouds->_canvasScaler = scaler;
        for (int i = 0; i < 3; ++i) {
            engine::Entity* cloud = engine::Entity::Create("Cloud" + std::to_string(i), view);
            auto& rect = RectOf(*cloud);
            rect.sizeDelta = {200, 60};
            // Anchored to the top left corner of the sky, with the pivot in the middle of the
            // cloud's right edge. The x position is thus the distance of that right edge from the
            // left border: at 0 the cloud has just left the view, and at 1280 + 200 it stands just
            // outside on the right. Heights below the top border are negative.
            rect.anchorMin = rect.anchorMax = {0, 1};
            rect.pivot = {1, 0.5f};
            cloud3[i] = &rect;
        }
        clouds->_cloud01 = cloud3[0];
        clouds->_cloud02 = cloud3[1];
        clouds->_cloud03 = cloud3[2];
    }
    engine::Runtime rt;
    engine::CanvasScaler* scaler = nullptr;
    vg::BackgroundAnimationController* clouds = nullptr;
    engine::RectTransform* cloud3[3] = {};
};

TEST_F(Clouds, CloudsStartAtTheirThreePlacesAndOneLeavingTheLeftComesBackFromTheRight) {
    rt.Step(kStep);
    // V = 1280 at the reference height; c = 200.
    EXPECT_FLOAT_EQ(clouds->ViewportReferenceWidth(), 1280);
    // The speed is 1280 * 0.00625 * 2 = 16 a second, so one step is about 0.53 and the cloud
    // should be near 1479.47. The tolerance of 0.5 is just tight enough to notice a cloud that has
    // not moved from 1480.
    EXPECT_NEAR(cloud3[1]->AnchoredPosition().x, 1280 + 200 - clouds->Speed() * kStep, 0.5f);
    EXPECT_NEAR(clouds->Speed(), 1280 * 0.00625f * 2, 1e-3f);
    // Gives a band from -108 to -36. The test asks only that a height lies within it, at the start
    // and again after a return.
    const float yLow = -0.05f * 720 - 0.1f * 720, yHigh = 0.05f * 720 - 0.1f * 720;
    for (auto* cloud : cloud3) {
        EXPECT_GE(cloud->AnchoredPosition().y, yLow);
        EXPECT_LE(cloud->AnchoredPosition().y, yHigh);
    }
    // The first cloud is one step from the left edge: it comes back at 1.6 V + c.
    cloud3[0]->SetAnchoredPosition({0.01f, yHigh});
    rt.Step(kStep);
    // The cloud stands exactly at 1.6 * 1280 + 200 = 2248 after the step: the frame that brings it
    // back does not also move it left.
    EXPECT_NEAR(cloud3[0]->AnchoredPosition().x, clouds->ReentryX(), 1e-3f);
    EXPECT_FLOAT_EQ(clouds->ReentryX(), 1.6f * 1280 + 200);
    EXPECT_GE(cloud3[0]->AnchoredPosition().y, yLow);
    EXPECT_LE(cloud3[0]->AnchoredPosition().y, yHigh);
    // Each frame moves every cloud left by the speed.
    const float before = cloud3[2]->AnchoredPosition().x;
    rt.Step(kStep);
    EXPECT_NEAR(before - cloud3[2]->AnchoredPosition().x, clouds->Speed() * kStep, 1e-3f);
}

// The bar is a fill stretched over a track 600 wide, and progress moves it sideways by its offset.
// The tests read that offset directly, so they need no drawing.
class Loading : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Entity* root = engine::Entity::Create("LoadingScreen");
        RectOf(*root).sizeDelta = {1280, 720};
        group = root->AddComponent<engine::CanvasGroup>();
        engine::Entity* track = engine::Entity::Create("Track", root);
        RectOf(*track).sizeDelta = {600, 24};
        engine::Entity* fill = engine::Entity::Create("Fill", track);
        auto& rect = RectOf(*fill);
        // Stretched over the whole track with no extra size, the fill is as wide as the track and
        // a right offset of 0 means full.
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.sizeDelta = {0, 0};
        screen = root->AddComponent<vg::LoadingScreenController>();
        screen->_canvasGroup = group;
        screen->_progressImageTransform = &rect;
        fillRect = &rect;
    }
    // How far the fill's right edge is from the track's: 0 when full, -600 when empty.
    float Right() { return fillRect->OffsetMax().x; }
    engine::Runtime rt;
    engine::CanvasGroup* group = nullptr;
    vg::LoadingScreenController* screen = nullptr;
    engine::RectTransform* fillRect = nullptr;
};

TEST_F(Loading, TheBarStartsAtItsFirstTickIgnoresLessAndIsFullAtOneAndAbove) {
    rt.Step(kStep);
    // Empty is one fill width (600) to the left; the first tick is 5 % of the way.
    EXPECT_FLOAT_EQ(screen->InitialOffset().x, -600);
    EXPECT_NEAR(Right(), -600 * 0.95f, 1e-3f);
    // The rows run on one screen in this order, each starting from the bar the row before has
    // left. 0.5 gives -600 * (1 - 0.5) = -300. 0.03 is below the first tick of 0.05 and is
    // ignored, so -300 stays. 0.25 after 1 takes the bar back to -450, so progress may fall. 2
    // counts as 1.
    const struct {
        float progress, right;
    } rows[] = {{0.5f, -300}, {0.03f, -300}, {1, 0}, {0.25f, -450}, {2, 0}};
    for (const auto& row : rows) {
        screen->UpdateProgress(row.progress);
        EXPECT_NEAR(Right(), row.right, 1e-3f) << row.progress;
    }
}

TEST_F(Loading, TheFadeRunsItsTimeThenHidesTheScreenAndRunsTheAction) {
    int finished = 0;
    // No step of the runtime follows: a fade of no time has to hide the screen and run its action
    // inside StartRoutine itself.
    screen->StartRoutine(screen->Fadeout(0, [&] { ++finished; }));
    EXPECT_EQ(finished, 1) << "a fade of no time ends in its first step";
    EXPECT_FALSE(group->GetEntity().ActiveSelf());

    // The fade before has hidden the screen, so it has to be brought back before it can fade
    // again.
    screen->Show();
    EXPECT_FLOAT_EQ(group->alpha, 1);
    screen->StartRoutine(screen->Fadeout(0.5f, [&] { ++finished; }));
    float last = group->alpha;
    // The action has run once already, so the loop goes on until the second run. Ten steps are a
    // full second for a fade of half a second, and the limit keeps the test from hanging if the
    // action never comes.
    for (int i = 0; i < 10 && finished == 1; ++i) {
        rt.Step(0.1f);
        // The alpha may stay equal from one step to the next but must not rise.
        EXPECT_LE(group->alpha, last);
        last = group->alpha;
    }
    EXPECT_EQ(finished, 2);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->GetEntity().ActiveSelf());
}

}  // namespace
