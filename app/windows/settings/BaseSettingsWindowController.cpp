/*
 * Connects the settings window's buttons and switches to navigation, outside pages and the stored
 * audio settings. Setup attaches the listeners and then brings both switches in line with
 * GameSettings. From there a change of a switch is stored, passed to the audio hooks and shown in
 * the pictures and check marks. Buttons either go through NavigationManager or open a page outside
 * the app. Unset controls are skipped, so a window may carry only some of them.
 */
#include "app/windows/settings/BaseSettingsWindowController.h"

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/FeedbackWindowIntent.h"
#include "app/navigation/intents/MoreAppsWindowIntent.h"
#include "engine/core/ActionExtensions.h"
#include "engine/core/Log.h"
#include "engine/storage/GameSettings.h"
#include "services/deeplinks/ExternalAppOpener.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/SoundsMuteChangedMessage.h"

namespace vg {

void BaseSettingsWindowController::Setup(std::shared_ptr<WindowNavigationIntent> intent) {
    WindowController::Setup(std::move(intent));
    // Takes a pointer to a member function, so one helper serves all the shared buttons. The
    // listener captures this and needs the controller to be alive whenever a button can be
    // pressed.
    auto bind = [this](const engine::Ref<engine::Button>& button, void (BaseSettingsWindowController::*action)()) {
        if (button) button->onClick.AddListener([this, action] { (this->*action)(); });
    };
    bind(_contactUsButton, &BaseSettingsWindowController::OpenContactUs);
    bind(_termsOfUseButton, &BaseSettingsWindowController::OpenTermsOfUse);
    bind(_privacyButton, &BaseSettingsWindowController::OpenPrivacy);
    bind(_socialNetworkButton, &BaseSettingsWindowController::OpenSocialNetwork);
    bind(_moreAppsButton, &BaseSettingsWindowController::OpenMoreApps);
    bind(_backButton, &BaseSettingsWindowController::Back);
    BindOwnButtons();

    // The listeners first: a switch whose stored state differs from how it stands runs its
    // handler as it is set. The pictures and check marks follow the stored state either way.
    if (auto* music = _musicToggle.Get()) {
        music->onValueChanged.AddListener([this](bool isOn) { SetMusicState(isOn); });
        // The setting stores muted while the switch shows on, hence the negation: muted gives an
        // off switch. If this runs the handler, it negates back and stores the same value, so
        // opening the window leaves the setting unchanged.
        music->SetIsOn(!GameSettings::IsMusicMuted());
        ShowMusicState(music->IsOn());
    }
    if (auto* sounds = _soundsToggle.Get()) {
        sounds->onValueChanged.AddListener([this](bool isOn) { SetSoundsState(isOn); });
        sounds->SetIsOn(!GameSettings::IsSfxMuted());
        ShowSoundsState(sounds->IsOn());
    }
}

void BaseSettingsWindowController::SetMusicState(bool isOn) {
    GameSettings::SetIsMusicMuted(!isOn);
    ShowMusicState(isOn);
    if (!isOn) {
        // Switching off stops the playback as well as muting it, which is why switching on may
        // have to start the music again.
        ActionExtensions::Fire(_hooks.stopBackgroundMusic);
        ActionExtensions::Fire(_hooks.setMusicMute, true);
        return;
    }
    ActionExtensions::Fire(_hooks.setMusicMute, false);
    // Playback is asked about first, so music that is already running is not started a second
    // time.
    if (!ActionExtensions::Fire(_hooks.isBackgroundMusicPlaying))
        ActionExtensions::Fire(_hooks.playCurrentBackgroundMusic);
}

void BaseSettingsWindowController::SetSoundsState(bool isOn) {
    GameSettings::SetIsSfxMuted(!isOn);
    ActionExtensions::Fire(_hooks.setSfxMute, !isOn);
    ShowSoundsState(isOn);
    // Sent last: by now the setting is stored and the hook has been called, so a receiver that
    // reads GameSettings finds the new state. The message is built without arguments.
    MessageBroadcaster::Instance().BroadcastMessage(SoundsMuteChangedMessage());
}

void BaseSettingsWindowController::ShowMusicState(bool isOn) {
    ShowCheck(_musicCheckOn.Get(), _musicCheckOff.Get(), isOn);
    ShowPicture(_musicIcon.Get(), _musicSprites, isOn);
}

void BaseSettingsWindowController::ShowSoundsState(bool isOn) {
    ShowCheck(_soundCheckOn.Get(), _soundCheckOff.Get(), isOn);
    ShowPicture(_soundIcon.Get(), _soundSprites, isOn);
}

void BaseSettingsWindowController::ShowPicture(engine::Image* icon,
                                               const std::vector<std::shared_ptr<engine::Sprite>>& sprites,
                                               bool isOn) {
    // The bounds check leaves the icon as it is when a picture is missing: with a single sprite,
    // off shows index 0 and on changes nothing.
    const size_t index = isOn ? 1 : 0;
    if (icon && index < sprites.size()) icon->sprite = sprites[index];
}

// Exactly one mark is active when both exist; either can be absent without affecting the other.
void BaseSettingsWindowController::ShowCheck(engine::Entity* on, engine::Entity* off, bool isOn) {
    if (on) on->SetActive(isOn);
    if (off) off->SetActive(!isOn);
}

void BaseSettingsWindowController::OpenContactUs() {
    Navigate(std::make_shared<FeedbackWindowIntent>(0, 0));
}

// Uses one fixed address, unlike the privacy page, which is chosen by language.
void BaseSettingsWindowController::OpenTermsOfUse() {
    OpenPage(_pages.termsOfService.Url);
}

void BaseSettingsWindowController::OpenPrivacy() {
    OpenPage(PrivacyUrl());
}

// Both windows follow the player's language: a player signed in with e-mail reads the policy
// in their language too.
std::string BaseSettingsWindowController::PrivacyUrl() const {
    // The language is asked for on each call, so a change made while the window is open counts at
    // the next press.
    return _pages.PrivacyFor(ActionExtensions::Fire(_hooks.language));
}

void BaseSettingsWindowController::OpenSocialNetwork() {
    OpenPage(_pages.socialNetwork);
}

void BaseSettingsWindowController::OpenMoreApps() {
    Navigate(std::make_shared<MoreAppsWindowIntent>());
}

void BaseSettingsWindowController::Back() {
    // Without a NavigationManager the press does nothing, and Navigate below behaves the same way.
    if (auto* nav = NavigationManager::Instance()) nav->Back();
}

void BaseSettingsWindowController::Navigate(std::shared_ptr<NavigationIntent> intent) {
    if (auto* nav = NavigationManager::Instance()) nav->NavigateToNextView(std::move(intent), true, false);
}

void BaseSettingsWindowController::OpenPage(const std::string& url) {
    // A failure to open is only logged; the player stays in the settings window and sees no
    // message from here.
    if (!PlatformUrlOpenerFactory::Create()->Open(url)) engine::Log::Warning("[Settings] Could not open " + url);
}

}  // namespace vg
