#pragma once
// Sound effects by id, as UI code plays and stops them. The audio manager installs the player
// and the stopper; with none installed sounds are skipped.

#include <functional>
#include <string>

namespace vg {

// The UI sounds pop-ups and buttons name; the value's name is the sound's id.
enum class MappedUiSounds {
    Click = 0,
    Back = 1,
    DailyRewardOpening = 2,
    DailyRewardSuccess = 3,
    EarnedCoinsSound = 4,
    PopupOpen = 5,
    ErrorPopupOpen = 6,
    NoSound = 7,
};

struct UiSound {
    using Player = std::function<void(const std::string& id, bool loop, float pitch)>;

    static Player& Installed() {
        static Player player;
        return player;
    }
    static void Play(const std::string& id, bool loop = false, float pitch = 1) {
        if (Installed()) Installed()(id, loop, pitch);
    }
    using Stopper = std::function<void(const std::string& id)>;
    static Stopper& InstalledStopper() {
        static Stopper stopper;
        return stopper;
    }
    static void Stop(const std::string& id) {
        if (InstalledStopper()) InstalledStopper()(id);
    }
    static const char* Name(MappedUiSounds sound) {
        switch (sound) {
            case MappedUiSounds::Click:
                return "Click";
            case MappedUiSounds::Back:
                return "Back";
            case MappedUiSounds::DailyRewardOpening:
                return "DailyRewardOpening";
            case MappedUiSounds::DailyRewardSuccess:
                return "DailyRewardSuccess";
            case MappedUiSounds::EarnedCoinsSound:
                return "EarnedCoinsSound";
            case MappedUiSounds::PopupOpen:
                return "PopupOpen";
            case MappedUiSounds::ErrorPopupOpen:
                return "ErrorPopupOpen";
            case MappedUiSounds::NoSound:
                return "NoSound";
        }
        return "NoSound";
    }
};

}  // namespace vg
