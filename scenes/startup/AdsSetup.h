#pragma once
// The game's ads: the ads manager with its network controller and the game's delegate, the
// rewarded-ad controller, the placements, and on the desktop the picture of the scripted
// network's ads (a full-screen ad with a close button after a few seconds, a banner strip).

#include "engine/core/Component.h"
#include "services/ads/AdPlacementConfig.h"

namespace vg {

struct GameAdPlacements {
    static AdConfig InGameSessionEnd();
    static AdConfig WorldSelectionBanner();
    static AdConfig DailyRewardVideo();
};

// Draws what the desktop network has on screen and closes it when the player presses close.
class DesktopAdOverlay : public engine::Component {
public:
    engine::Entity* fullScreen = nullptr;
    engine::Entity* closeButton = nullptr;
    engine::Entity* banner = nullptr;
    float closeButtonAfterSeconds = 3;
    float ShownFor() const { return _shownFor; }

protected:
    void OnFrame() override;

private:
    int64_t _shownHandle = 0;
    float _shownFor = 0;
};

struct AdsSetup {
    // Builds the ads' objects at the root of the start-up scene and installs their hooks.
    static void Build();
};

}  // namespace vg
