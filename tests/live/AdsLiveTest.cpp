// The game's ads as a player would see them on the desktop: leaving a world whose intent asks
// for an interstitial puts the full-screen ad over the game, its close button comes after a
// few seconds, and closing it gives the game its sound back. The frames are drawn headless and
// read back; the screenshots go to the test's data folder.
//
// The test enters and leaves the world through navigation, as the world selection and the
// in-game menu do. On a phone the ad's own screen pauses the game; the return from it is no new
// session.

#include <cstdio>
#include <memory>
#include <string>

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/BrimvalePlayerSceneIntent.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/platform/desktop/DesktopAdNetwork.h"
#include "engine/render/ImageWriter.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "scenes/startup/AdsSetup.h"
#include "services/UserStatistics.h"
#include "services/ads/AdManager.h"
#include "services/ads/BrimvaleAdManagerDelegate.h"
#include "services/ads/InGameAdsController.h"
#include "tests/live/LiveGame.h"

namespace live {
namespace {

using engine::Color32;

class LiveAds : public LiveGame {
protected:
    void SetUp() override {
        engine::DesktopAdNetwork::Instance().Reset();
        LiveGame::SetUp();
        ASSERT_TRUE(window->HasContext()) << "no GLES context from the offscreen driver";
        ASSERT_TRUE(renderer.AttachContext());
        renderer.SetScreenSize(kWidth, kHeight);
    }
    void TearDown() override {
        renderer.DetachContext(false);
        LiveGame::TearDown();
        engine::DesktopAdNetwork::Instance().Reset();
        engine::AudioListener::SetVolume(1);
    }
    engine::Texture2D Draw(const std::string& name) {
        renderer.RenderFrame(rt);
        engine::Texture2D frame = renderer.ReadScreenPixels();
        const std::string path = _dir + "/" + name;
        EXPECT_TRUE(engine::ImageWriter::WritePng(path, frame)) << path;
        std::printf("live screenshot: %s\n", path.c_str());
        return frame;
    }
    // Steps with the network's reports caught up before every frame.
    bool StepWithNetwork(int frames, const std::function<bool()>& done) {
        return StepUntil(frames, done, [] { engine::DesktopAdNetwork::Instance().WaitIdle(); });
    }
    engine::Renderer renderer;
};

// How many of the pixels of a row band are the ad's picture colours.
int AdPixels(const engine::Texture2D& img) {
    int n = 0;
    for (int y = 0; y < img.Height(); y += 8)
        for (int x = 0; x < img.Width(); x += 8) {
            Color32 c = img.GetPixel(x, y);
            const bool band = (c.r == 250 && c.g == 190 && c.b == 60) || (c.r == 90 && c.g == 180 && c.b == 250) ||
                              (c.r == 120 && c.g == 210 && c.b == 110) || (c.r == 240 && c.g == 110 && c.b == 150);
            n += band;
        }
    return n;
}

TEST_F(LiveAds, LeavingAWorldShowsTheInterstitialUntilThePlayerClosesIt) {
    ASSERT_NE(WaitForWorld(), nullptr) << "the meadow never finished loading";
    auto* manager = vg::AdManager::Instance();
    ASSERT_NE(manager, nullptr) << "start-up built no ads manager";
    auto* delegate = rt.FindObjectOfType<vg::BrimvaleAdManagerDelegate>();
    ASSERT_NE(delegate, nullptr);
    ASSERT_TRUE(StepWithNetwork(60, [&] { return delegate->IsReady(); })) << "start-up's ads step set nothing up";

    // Enter the world again as the world selection does: an interstitial when it is left.
    vg::NavigationManager* nav = vg::NavigationManager::Instance();
    ASSERT_NE(nav, nullptr);
    auto current = nav->GetSceneIntentFromStack<vg::BrimvalePlayerSceneIntent>();
    ASSERT_NE(current, nullptr);
    nav->NavigateToNextView(std::make_shared<vg::BrimvalePlayerSceneIntent>(current->WorldSelectionConfig, nullptr,
                                                                            true, false),
                            true, false);
    ASSERT_TRUE(StepUntil(600, [&] {
        auto* ads = rt.FindObjectOfType<vg::InGameAdsController>();
        return ads && ads->ShouldShowInterstitial() && !nav->IsNavigating();
    }));
    ASSERT_NE(WaitForWorld(), nullptr);
    Run(10);
    const engine::Texture2D before = Draw("ads-in-world.png");
    EXPECT_LT(AdPixels(before), 50) << "an ad is on screen before the world was left";

    engine::AudioListener::SetVolume(0.7f);
    // Leave the world, as the in-game menu does.
    nav->BackFromScene(nullptr);
    ASSERT_TRUE(StepWithNetwork(600, [&] { return engine::DesktopAdNetwork::Instance().FullScreen().has_value(); }))
        << "no interstitial after leaving the world";
    auto shown = engine::DesktopAdNetwork::Instance().FullScreen();
    EXPECT_EQ(shown->unitId, vg::GameAdPlacements::InGameSessionEnd()->PlacementId());
    ASSERT_TRUE(StepWithNetwork(60, [&] { return delegate->IsMutedForAd(); }));
    EXPECT_EQ(engine::AudioListener::Volume(), 0) << "the game plays on under the ad";
    const int sessions = vg::UserStatistics::NumberOfDeviceSessions();
    rt.SendApplicationPause(true);
    rt.SendApplicationPause(false);
    EXPECT_EQ(vg::UserStatistics::NumberOfDeviceSessions(), sessions) << "the return from the ad counted as a session";

    Run(2);
    auto* overlay = rt.FindObjectOfType<vg::DesktopAdOverlay>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->fullScreen->ActiveSelf());
    EXPECT_FALSE(overlay->closeButton->ActiveSelf()) << "the close button comes after a few seconds";
    const engine::Texture2D ad = Draw("ads-interstitial.png");
    EXPECT_GT(AdPixels(ad), (ad.Width() / 8) * (ad.Height() / 8) / 2) << "the ad does not cover the screen";

    ASSERT_TRUE(StepUntil(Frames(4), [&] { return overlay->closeButton->ActiveSelf(); }));
    Draw("ads-interstitial-closable.png");
    Tap(ScreenCentre(*overlay->closeButton->GetComponent<engine::Button>()));
    ASSERT_TRUE(StepWithNetwork(60, [&] { return !delegate->IsMutedForAd(); }));
    Run(2);
    EXPECT_FALSE(overlay->fullScreen->ActiveSelf());
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.7f) << "the player's volume is back";
    rt.SendApplicationPause(true);
    rt.SendApplicationPause(false);
    EXPECT_EQ(vg::UserStatistics::NumberOfDeviceSessions(), sessions + 1) << "a return from the background counts";
    const engine::Texture2D after = Draw("ads-closed.png");
    EXPECT_LT(AdPixels(after), 50);
}

// The world selection shows its banner when it gains focus and hides it when it loses it; here
// the test asks for it from inside a world, as the world selection would.
TEST_F(LiveAds, ABannerStandsAsAStripAtTheBottomUntilHidden) {
    ASSERT_NE(WaitForWorld(), nullptr);
    auto* manager = vg::AdManager::Instance();
    auto* delegate = rt.FindObjectOfType<vg::BrimvaleAdManagerDelegate>();
    ASSERT_TRUE(manager && delegate);
    ASSERT_TRUE(StepWithNetwork(60, [&] { return delegate->IsReady(); }));
    auto* overlay = rt.FindObjectOfType<vg::DesktopAdOverlay>();
    ASSERT_NE(overlay, nullptr);
    manager->ShowAd(vg::GameAdPlacements::WorldSelectionBanner());
    ASSERT_TRUE(StepWithNetwork(60, [&] { return overlay->banner->ActiveSelf(); }));
    const engine::Texture2D frame = Draw("ads-banner.png");
    // The strip's colour by the bottom edge (read-back rows start at the bottom), sky at the top.
    EXPECT_EQ(frame.GetPixel(kWidth / 2 - 250, 5).r, 250) << "no banner strip at the bottom";
    EXPECT_NE(frame.GetPixel(kWidth / 2 - 250, kHeight - 5).r, 250);
    manager->HideBannerAds();
    Run(2);
    EXPECT_FALSE(overlay->banner->ActiveSelf());
}

}  // namespace
}  // namespace live
