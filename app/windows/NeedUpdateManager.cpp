/*
 * Compares the running version with the one in the remote configuration and, when it is lower,
 * opens a pop-up with an update and a later button. Both choices end by navigating to a start
 * scene; the update button first calls the installed store opener, if there is one.
 */
#include "app/windows/NeedUpdateManager.h"

#include <memory>
#include <stdexcept>

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/GameStartSceneIntent.h"
#include "app/navigation/intents/GenericModalIntent.h"
#include "app/windows/ShellTexts.h"
#include "app/windows/VersionNumber.h"
#include "engine/core/Log.h"
#include "services/remoteconfig/RemoteConfigurationManager.h"

namespace vg {

void NeedUpdateManager::VerifyVersion() {
    std::string remote = RemoteConfigurationManager::GetPrimitiveParameter<std::string>(RemoteVersionKey);
    // No published version (offline, or none configured) is nothing to compare, not a bad one.
    if (remote.empty()) return;
    try {
        // Strictly lower: an equal or newer application is not asked. A version that cannot be
        // parsed throws, and the handler below logs it and lets start-up continue.
        if (VersionNumber::CurrentVersion() < VersionNumber(remote)) AskForUpdate();
    } catch (const std::invalid_argument& error) {
        engine::Log::Warning(std::string("[NeedUpdateManager] ") + error.what());
    }
}

// The null close action leaves the pop-up without a close button, so its two buttons are the ways
// it offers onward.
void NeedUpdateManager::AskForUpdate() {
    auto* nav = NavigationManager::Instance();
    if (!nav) return;
    nav->NavigateToNextView(
        std::make_shared<GenericModalIntent>(
            ShellTexts::Get("UpdatePopupTitleKey"), ShellTexts::Get("UpdatePopupMessageKey"),
            ShellTexts::Get("UpdatePopupUpdateButtonKey"), [] { OpenStore(); }, AlertIcon::AlertType::NONE,
            nullptr, ShellTexts::Get("UpdatePopupLaterButtonKey"), [] { LaterAction(); }, nullptr,
            MappedUiSounds::PopupOpen),
        true, false);
}

// The start scene is requested even when no opener is installed, so the button always leads on
// from the pop-up.
void NeedUpdateManager::OpenStore() {
    if (StorePageOpener()) StorePageOpener()();
    LaterAction();
}

void NeedUpdateManager::LaterAction() {
    // A fresh start scene, loaded on top of what is open.
    if (auto* nav = NavigationManager::Instance())
        nav->NavigateToNextView(std::make_shared<GameStartSceneIntent>(), true, false);
}

}  // namespace vg
