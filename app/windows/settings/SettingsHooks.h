#pragma once
// What the settings windows reach above the shell: the music and sound switches of the audio
// manager, the player's language, the account's e-mail and the sign-out of every subsystem that
// keeps the player's data. The window builders fill them in; an empty hook does nothing (and
// reads as false or empty).

#include <functional>
#include <string>

namespace vg {

struct SettingsHooks {
    // The audio manager.
    std::function<void()> stopBackgroundMusic;
    std::function<void(bool mute)> setMusicMute;
    std::function<bool()> isBackgroundMusicPlaying;
    std::function<void()> playCurrentBackgroundMusic;
    std::function<void(bool mute)> setSfxMute;

    // The current language code ("en", "pt", ...).
    std::function<std::string()> language;
    // The e-mail of the signed-in account.
    std::function<std::string()> userEmail;

    // The log-out's sign-outs, run in this order after the confirmation has closed.
    std::function<void()> accountSignOut;
    std::function<void()> missionsSignOut;
    std::function<void()> resetEventsInfo;
    std::function<void()> backendSignOut;
    std::function<void()> playerDataSignOut;
};

}  // namespace vg
