/*
 * Sets up advertising at start-up: the ad placements, the manager with its network controller and
 * delegate, and the hooks through which ads reach the loading window and the sound. On the desktop
 * it also builds an overlay that stands in for real ads. That overlay takes no calls from the
 * network; OnFrame reads the network's state each frame and shows, hides or moves the panels to
 * match. Its close button only reports the press to the network, and the panel goes away once no
 * full-screen ad is reported.
 */
#include "scenes/startup/AdsSetup.h"

#include <cmath>
#include <memory>

#include "app/windows/LoadingWindowController.h"
#include "assets/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/desktop/DesktopAdNetwork.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "scenes/UiBuild.h"
#include "services/ads/AdManager.h"
#include "services/ads/BrimvaleAdManagerDelegate.h"
#include "services/ads/RewardedAdsController.h"

namespace vg {
namespace {

namespace b = ui_build;
using engine::Color32;
using engine::Entity;

// Both platforms get the same unit. The banner position has to be passed for every type, including
// those that are not banners.
AdConfig Placement(const char* id, const char* unit, AdPlacementType type, BannerAdPosition position) {
    auto config = std::make_shared<AdPlacementConfig>();
    config->_id = id;
    config->_placementIdAndroid = unit;
    config->_placementIdIos = unit;
    config->_placementType = type;
    config->_bannerAdPosition = position;
    return config;
}

// The desktop ad's picture: diagonal bands of the game's colours.
std::shared_ptr<engine::Sprite> AdPicture() {
    auto texture = std::make_shared<engine::Texture2D>(256, 144);
    // Bands are 24 pixels wide along x + y and repeat after four: pixel (30, 20) gives 50 / 24 =
    // 2, the green one.
    const Color32 bands[] = {{250, 190, 60, 255}, {90, 180, 250, 255}, {120, 210, 110, 255}, {240, 110, 150, 255}};
    for (int y = 0; y < 144; ++y)
        for (int x = 0; x < 256; ++x) texture->SetPixel(x, y, bands[((x + y) / 24) % 4]);
    texture->MarkChanged();
    return engine::Sprite::Create(texture);
}

// The close button's picture: a white cross on a dark disc, seen on any ad.
std::shared_ptr<engine::Sprite> CloseIcon() {
    constexpr int n = 64;
    auto texture = std::make_shared<engine::Texture2D>(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = x - (n - 1) / 2.f, dy = y - (n - 1) / 2.f;
            // The disc's radius is 32 around the centre 31.5. Pixels outside it are skipped and
            // keep what the new texture holds, so the corners are not painted.
            if (dx * dx + dy * dy > (n / 2.f) * (n / 2.f)) continue;
            // The two diagonals are the lines where dx equals dy or -dy, each widened by 4; the
            // limit on dx cuts the arms short of the disc's rim.
            const bool cross = (std::abs(dx - dy) < 4 || std::abs(dx + dy) < 4) && std::abs(dx) < 16;
            texture->SetPixel(x, y, cross ? Color32{255, 255, 255, 255} : Color32{30, 30, 30, 230});
        }
    texture->MarkChanged();
    return engine::Sprite::Create(texture);
}

void BuildDesktopOverlay(Entity* root) {
    engine::Canvas* canvas = b::ScreenCanvas("AdCanvas", 500, root);
    // The overlay sits on the root, not on a panel it switches, so it keeps getting frames while
    // both panels are inactive.
    auto* overlay = root->AddComponent<DesktopAdOverlay>();
    engine::Image* full = b::Panel("FullScreenAd", &canvas->GetEntity(), {0, 0}, {1280, 720}, Color32{255, 255, 255, 255});
    b::StretchOver(static_cast<engine::RectTransform&>(full->GetEntity().GetTransform()));
    full->sprite = AdPicture();
    b::Label("AdTitle", &full->GetEntity(), "AD", {0, 60}, {600, 160}, 120, Color32{255, 255, 255, 255});
    b::Label("AdNotice", &full->GetEntity(), "A full-screen ad would play here", {0, -60}, {900, 60}, 36,
             Color32{255, 255, 255, 255});
    engine::Button* close = b::LabeledButton("CloseAd", &full->GetEntity(), "", {580, 300}, {80, 80},
                                             Color32{255, 255, 255, 255});
    close->GetEntity().GetComponent<engine::Image>()->sprite = CloseIcon();
    close->onClick.AddListener([] { engine::DesktopAdNetwork::Instance().PressClose(); });
    engine::Image* strip =
        b::Panel("BannerAd", &canvas->GetEntity(), {0, -335}, {640, 50}, Color32{250, 190, 60, 255});
    // The banner takes no pointer hits, so controls beneath it can still be pressed.
    strip->raycastTarget = false;
    b::Label("BannerText", &strip->GetEntity(), "AD BANNER", {0, 0}, {600, 44}, 28);
    overlay->fullScreen = &full->GetEntity();
    overlay->closeButton = &close->GetEntity();
    overlay->banner = &strip->GetEntity();
    // Both panels start hidden, and OnFrame brings them up. The close button is a child of the
    // full-screen panel, so it is hidden along with it.
    full->GetEntity().SetActive(false);
    strip->GetEntity().SetActive(false);
}

}  // namespace

// The config is made on the first call and kept, so each caller shares the same object. The two
// placements below work the same way.
AdConfig GameAdPlacements::InGameSessionEnd() {
    static AdConfig config = Placement("ingame_session_end", "vgads-unit/interstitial-session-end",
                                       AdPlacementType::Interstitial, BannerAdPosition::Bottom);
    return config;
}
AdConfig GameAdPlacements::WorldSelectionBanner() {
    static AdConfig config = Placement("world_selection_banner", "vgads-unit/banner-world-selection",
                                       AdPlacementType::Banner, BannerAdPosition::Bottom);
    return config;
}
AdConfig GameAdPlacements::DailyRewardVideo() {
    static AdConfig config = Placement("daily_reward_video", "vgads-unit/rewarded-daily-reward",
                                       AdPlacementType::AdsReward, BannerAdPosition::Bottom);
    return config;
}

void DesktopAdOverlay::OnFrame() {
    auto& network = engine::DesktopAdNetwork::Instance();
    auto showing = network.FullScreen();
    // A new handle means another ad, even if it follows the last one without a gap: the clock
    // restarts and the delay is read again from the current scenario.
    if (showing && showing->handle != _shownHandle) {
        _shownHandle = showing->handle;
        _shownFor = 0;
        closeButtonAfterSeconds = network.CurrentScenario().closeButtonAfterSeconds;
    }
    if (!showing) _shownHandle = 0;
    // Unscaled time keeps the count running while the game's time is paused. With a delay of 3,
    // the close button appears on the first frame where the sum reaches 3 seconds.
    if (showing) _shownFor += engine::Time::UnscaledDeltaTime();
    // SetActive is called only when the state differs, so an unchanged ad causes no repeated
    // switching.
    if (fullScreen && fullScreen->ActiveSelf() != showing.has_value()) fullScreen->SetActive(showing.has_value());
    const bool closable = showing && _shownFor >= closeButtonAfterSeconds;
    if (closeButton && closeButton->ActiveSelf() != closable) closeButton->SetActive(closable);
    const auto banners = network.Banners();
    const bool bannerOn = !banners.empty();
    // The position is read only when the list has an entry, since front() on an empty vector is
    // undefined. The first banner alone decides the place, and the strip is moved before it is
    // shown.
    if (banner && bannerOn) {
        // Top, top left and top right stand at the top edge, centre in the middle, the rest at the bottom.
        const int position = banners.front().position;
        const float y = position == 0 || position == 2 || position == 3 ? 335.f : position == 6 ? 0.f : -335.f;
        static_cast<engine::RectTransform&>(banner->GetTransform()).SetAnchoredPosition({0, y});
    }
    if (banner && banner->ActiveSelf() != bannerOn) banner->SetActive(bannerOn);
}

void AdsSetup::Build() {
    Entity* root = Entity::Create("AdManager");
    auto* controller = root->AddComponent<AdNetworkAdsController>();
    // The device's network through the bridge; the desktop plays its own scripted one.
    controller->_network = MakeAdNetwork();
    auto* delegate = root->AddComponent<BrimvaleAdManagerDelegate>();
    auto* manager = root->AddComponent<AdManager>();
    // The manager reaches the delegate and the network controller through these fields, so all
    // three components are created first.
    manager->_delegateObject = delegate;
    manager->_adNetworkAdsController = controller;
    if (engine::NativeBridge::BuiltFor() == engine::NativePlatform::Desktop) BuildDesktopOverlay(root);

    Entity::Create("RewardedAdsController")->AddComponent<RewardedAdsController>();
    // The window is looked up on each call, not now, so it may be created later than the ads;
    // while there is none, the request is dropped.
    RewardedAdsController::LoadingWindow() = [](bool show) {
        if (LoadingWindowController* loading = LoadingWindowController::Instance()) {
            if (show)
                loading->Show();
            else
                loading->Hide();
        }
    };
    BrimvaleAdManagerDelegate::Audio() = AdAudioHooks{
        [] { return engine::AudioListener::Volume(); },
        [](float volume) { engine::AudioListener::SetVolume(volume); },
        [] {
            // With no audio manager the answer is that no music is playing.
            AudioManager* audio = AudioManager::Instance();
            return audio ? audio->IsBackgroundMusicPlaying() : false;
        },
        [](bool on) { AudioManager::SetBackgroundMusicState(on); }};
}

}  // namespace vg
