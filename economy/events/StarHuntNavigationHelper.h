#pragma once
// The star hunt's shared popups and effects: the prize's coin animation, the popup telling
// that no attempt is left, and the end of the event on the world selection screen.

#include <cstdint>
#include <functional>

namespace vg {

class StarHuntNavigationHelper {
public:
    static constexpr const char* EndTitleKey = "StarhuntPopupEndTitleKey";
    static constexpr const char* EndDescriptionKey = "StarhuntPopupEndDescriptionKey";
    static constexpr const char* OkKey = "OkKey";

    // Adds the prize to the local wallet with the coin animation.
    static void ShowCoinAnimation(int32_t resultPrize);
    // Marks the popup as shown for the current edition, then opens it; its button runs
    // `closePopupAction`.
    static void ShowHasNoMoreAttemptsPopup(std::function<void()> closePopupAction);
    static void ShowEventEndedPopup();
    // Closes the popup and asks the event button to vanish.
    static void ShowEventEndedAnimation();
};

}  // namespace vg
