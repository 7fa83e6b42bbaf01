#pragma once
// The windows the navigation can open. The value names double as the view names analytics
// reports for windows.

#include <cstdint>
#include <string>

namespace vg {

enum class WindowId : int32_t {
    None = 0,
    TestWindow = 1,
    TestWindowModal = 2,
    FeedbackWindow = 3,
    FriendlyPopup = 4,
    Profile = 5,
    PersonalGallery = 6,
    PastSeasons = 7,
    Store = 8,
    Settings = 13,
    LoggedSettings = 14,
    MoreApps = 15,
    Login = 16,
    Signup = 17,
    PasswordRecover = 18,
    WelcomeAvatarSelection = 19,
    CharacterPresentation = 20,
    InGameMenu = 21,
    InGameResetConfirmation = 22,
    RewardPopup = 23,
    AskForReview = 25,
    InsufficientBalancePopup = 26,
    CharacterDetail = 27,
    LootBoxPopup = 29,
    ToolsDetailWindow = 30,
    DailyQuestBoard = 31,
    CountdownWindow = 32,
    InGameEventBackConfirmation = 33,
    StarHuntScoreWindow = 34,
    InitStarHuntEventWindow = 35,
    BlocksPackDetail = 36,
};

// The value's name; an unused value reads as its number.
std::string WindowIdName(WindowId id);

}  // namespace vg
