/*
 * Runs the base start first, then passes the intent's interstitial flag to the ads controller when
 * both are set.
 */
#include "gameplay/interface/ingame/BrimvalePlayerSceneController.h"

namespace vg {

void BrimvalePlayerSceneController::OnStart() {
    SceneController::OnStart();
    if (Intent && _inGameAdsController) _inGameAdsController->Setup(Intent->ShowInterstitialOnDestroy);
}

}  // namespace vg
