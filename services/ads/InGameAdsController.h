#pragma once
// The interstitial of a stay in a world: loaded when the player scene starts (when the scene's
// intent asks for one) and shown when the scene goes away, that is, when the player leaves.
// A failed load is tried again after a pause that doubles with each failure in a row, up to a
// cap, instead of at once for as long as the network keeps failing.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "services/ads/AdMessages.h"
#include "services/ads/AdPlacementConfig.h"
#include "vocabulary/bus/IMessageSubscriber.h"

namespace vg {

class InGameAdsController : public engine::Component,
                            public IMessageSubscriber<InterstitialAdLoadStateUpdatedMessage> {
public:
    static constexpr float FirstRetryDelaySeconds = 1;
    static constexpr float MaxRetryDelaySeconds = 32;

    // Scene configuration.
    AdConfig _interstitialOnSessionEnd;
    // The scene's controller: the intent's "interstitial when the world is left"; read at start.
    std::function<bool()> showInterstitialOnDestroy;

    void Setup(bool shouldShowInterstitial);
    void TryLoadInterstitial();
    void TryShowInterstitial();
    void OnMessageReceived(const InterstitialAdLoadStateUpdatedMessage& message) override;

    // The pause before the reload after `failures` failures in a row (1 or more).
    static float RetryDelay(int failures);
    int FailuresInARow() const { return _failuresInARow; }
    bool ShouldShowInterstitial() const { return _shouldShowInterstitial; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine ReloadLater(float seconds);

    bool _shouldShowInterstitial = false;
    int _failuresInARow = 0;
    bool _reloadPending = false;
};

}  // namespace vg
