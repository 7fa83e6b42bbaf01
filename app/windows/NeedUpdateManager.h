#pragma once
// The forced-update check at the end of start-up: when the newest published version is above
// the application's, the player is asked to update.

#include <functional>

namespace vg {

class NeedUpdateManager {
public:
    static constexpr const char* RemoteVersionKey = "actual_app_version";

    // A missing or malformed remote value counts as "no update needed": start-up goes on.
    static void VerifyVersion();
    static void AskForUpdate();
    static void OpenStore();
    static void LaterAction();

    // Opens the game's store page on the platforms that have one; nothing elsewhere.
    static std::function<void()>& StorePageOpener() {
        static std::function<void()> opener;
        return opener;
    }
};

}  // namespace vg
