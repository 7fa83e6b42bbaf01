/*
 * Shows one promoted app chosen by its id and opens it on a tap. Setup copies the matching
 * configuration, writes the title and starts a routine that loads the clip. The tap handler works
 * from that same copy, so until an id has matched a tap does nothing.
 */
#include "gameplay/interface/start/CrossAppVideoBannerController.h"

#include "engine/core/Log.h"
#include "engine/platform/NativeBridge.h"

namespace vg {

void CrossAppVideoBannerController::OnCreate() {
    if (engine::Entity* tag = _adsTag.Get())
        tag->SetActive(engine::NativeBridge::BuiltFor() == engine::NativePlatform::Android);
}

void CrossAppVideoBannerController::OnStart() {
    if (engine::Button* button = _crossAppHighlightButton.Get())
        button->onClick.AddListener([self = engine::Ref<CrossAppVideoBannerController>(this)] {
            if (auto* banner = self.Get()) banner->GoToHighlightedApp();
        });
}

void CrossAppVideoBannerController::OnDestroy() {
    // Removes all the button's listeners, including those added by other code.
    if (engine::Button* button = _crossAppHighlightButton.Get()) button->onClick.RemoveAllListeners();
}

void CrossAppVideoBannerController::Setup(const std::string& appId) {
    for (const CrossAppConfig& config : _crossAppConfigs) {
        // Ids must match exactly, and the search stops at the first match, so a later duplicate is
        // never used.
        if (config.CrossAppId() != appId) continue;
        _crossAppConfig = config;
        if (engine::Text* title = _title.Get()) title->text = config.AppName();
        StartRoutine(SetupVideo(), "CrossAppVideo");
        return;
    }
}

engine::Routine CrossAppVideoBannerController::SetupVideo() {
    // The wait puts the clip's loading in a later frame than the title's change.
    co_await engine::NextFrame{};
    if (!_crossAppConfig) co_return;
    std::shared_ptr<engine::VideoClip> clip;
    const std::string& path = _crossAppConfig->VideoAssetResourcePath();
    if (!path.empty() && loadClip) clip = loadClip(path);
    // A null clip is passed on as well, so the video controller is set up whether or not a clip
    // was found.
    if (VideoController* video = _videoController.Get()) video->Setup(clip, nullptr, [] {}, [] {});
}

void CrossAppVideoBannerController::OnErrorLoadingVideo() {
    engine::Log::Error(std::string(Tag) + " Error loading video");
}

void CrossAppVideoBannerController::GoToHighlightedApp() {
    if (!_crossAppConfig) return;
    CrossAppPromotion::GoToHighlightedApp(HighlightedVideoOrigin, *_crossAppConfig);
}

}  // namespace vg
