#pragma once
// A cross-promotion banner of the title screen: the promoted app's name over its clip (its
// placeholder until the clip plays, or for good when there is none) and the advertising label on
// Android. A tap opens the app, or its store page when it is not installed.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoClip.h"
#include "services/promotion/CrossAppPromotion.h"
#include "ui/effects/VideoController.h"

namespace vg {

class CrossAppVideoBannerController : public engine::Component {
public:
    static constexpr const char* FromAppAndroidIntentKey = "FROM_APP";
    static constexpr const char* HighlightedVideoOrigin = "highlighted_video";
    static constexpr const char* Tag = "[CrossAppButtonController]";

    // Configured.
    engine::Ref<VideoController> _videoController;
    engine::Ref<engine::Button> _crossAppHighlightButton;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Entity> _adsTag;
    std::vector<CrossAppConfig> _crossAppConfigs;
    // Reads a clip by its resource path; none (or no clip) leaves the placeholder up.
    std::function<std::shared_ptr<engine::VideoClip>(const std::string& path)> loadClip;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    // Keeps the first configuration of `appId` and shows it; an unknown id changes nothing.
    void Setup(const std::string& appId);
    void OnErrorLoadingVideo();
    void GoToHighlightedApp();
    const CrossAppConfig* Chosen() const { return _crossAppConfig ? &*_crossAppConfig : nullptr; }

private:
    engine::Routine SetupVideo();

    std::optional<CrossAppConfig> _crossAppConfig;
};

}  // namespace vg
