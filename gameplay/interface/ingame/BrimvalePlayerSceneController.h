#pragma once
// The player scene's controller: it takes the scene's intent from the navigation stack (so the
// world is the focused view while no window is open) and tells the in-game ads whether leaving
// the world shows an interstitial.

#include "app/navigation/SceneController.h"
#include "app/navigation/intents/BrimvalePlayerSceneIntent.h"
#include "engine/core/Entity.h"
#include "services/ads/InGameAdsController.h"

namespace vg {

class BrimvalePlayerSceneController : public SceneController<BrimvalePlayerSceneIntent> {
public:
    engine::Ref<InGameAdsController> _inGameAdsController;

    void OnStart() override;
};

}  // namespace vg
