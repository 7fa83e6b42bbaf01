/*
 * Shows the back button while the game's origin is the hub app, and opens the hub on a tap.
 */
#include "gameplay/interface/start/BackToAppButtonController.h"

#include "engine/core/Entity.h"
#include "services/deeplinks/ExternalAppOpener.h"
#include "services/deeplinks/UrlSchemeManager.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace vg {

void BackToAppButtonController::OnCreate() {
    MessageBroadcaster::Instance().Subscribe<OpenAppChangeMessage>(this);
    // Messages report changes only, so the origin already known is applied here by hand.
    SetBackApp(UrlSchemeManager::App());
}

void BackToAppButtonController::OnDestroy() {
    MessageBroadcaster::Instance().Unsubscribe<OpenAppChangeMessage>(this);
}

void BackToAppButtonController::SetBackApp(OpenFromApps app) {
    _app = app;
    engine::Button* button = _backButton.Get();
    if (!button) return;
    button->GetEntity().SetActive(app == OpenFromApps::tavimo);
    // SetBackApp runs again on each origin message, and a second listener would open the hub twice
    // for one tap. The flag is set only once a button was found, so a call without one leaves the
    // binding to a later call.
    if (_clickBound) return;
    button->onClick.AddListener([self = engine::Ref<BackToAppButtonController>(this)] {
        if (auto* controller = self.Get()) controller->backToApp();
    });
    _clickBound = true;
}

void BackToAppButtonController::backToApp() {
    if (_app != OpenFromApps::tavimo) return;
    ExternalAppOpennerPluginFactory::Create()->OpenUrl(BackButtonOrigin, TavimoPackage, {{FromAppKey, FromAppUrl}},
                                                       false);
}

}  // namespace vg
