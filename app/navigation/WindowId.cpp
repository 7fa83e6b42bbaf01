/*
 * Gives each window id its text form, which the navigation code also puts into the name of the
 * window's holder entity. Declared ids go through the switch and come back as their enumerator
 * name; other numbers fall through to the decimal form. No state is kept, so the result depends on
 * the id alone.
 */
#include "app/navigation/WindowId.h"

namespace vg {

// The switch has no default, so a compiler with switch warnings on can point out an enumerator
// that was added without a case. Each string has to match its enumerator, since analytics uses
// these names for its views and a changed string changes the reported view.
std::string WindowIdName(WindowId id) {
    switch (id) {
        case WindowId::None:
            return "None";
        case WindowId::TestWindow:
            return "TestWindow";
        case WindowId::TestWindowModal:
            return "TestWindowModal";
        case WindowId::FeedbackWindow:
            return "FeedbackWindow";
        case WindowId::FriendlyPopup:
            return "FriendlyPopup";
        case WindowId::Profile:
            return "Profile";
        case WindowId::PersonalGallery:
            return "PersonalGallery";
        case WindowId::PastSeasons:
            return "PastSeasons";
        case WindowId::Store:
            return "Store";
        case WindowId::Settings:
            return "Settings";
        case WindowId::LoggedSettings:
            return "LoggedSettings";
        case WindowId::MoreApps:
            return "MoreApps";
        case WindowId::Login:
            return "Login";
        case WindowId::Signup:
            return "Signup";
        case WindowId::PasswordRecover:
            return "PasswordRecover";
        case WindowId::WelcomeAvatarSelection:
            return "WelcomeAvatarSelection";
        case WindowId::CharacterPresentation:
            return "CharacterPresentation";
        case WindowId::InGameMenu:
            return "InGameMenu";
        case WindowId::InGameResetConfirmation:
            return "InGameResetConfirmation";
        case WindowId::RewardPopup:
            return "RewardPopup";
        case WindowId::AskForReview:
            return "AskForReview";
        case WindowId::InsufficientBalancePopup:
            return "InsufficientBalancePopup";
        case WindowId::CharacterDetail:
            return "CharacterDetail";
        case WindowId::LootBoxPopup:
            return "LootBoxPopup";
        case WindowId::ToolsDetailWindow:
            return "ToolsDetailWindow";
        case WindowId::DailyQuestBoard:
            return "DailyQuestBoard";
        case WindowId::CountdownWindow:
            return "CountdownWindow";
        case WindowId::InGameEventBackConfirmation:
            return "InGameEventBackConfirmation";
        case WindowId::StarHuntScoreWindow:
            return "StarHuntScoreWindow";
        case WindowId::InitStarHuntEventWindow:
            return "InitStarHuntEventWindow";
        case WindowId::BlocksPackDetail:
            return "BlocksPackDetail";
    }
    // Reached only by a value cast from a number outside the enum. The numbering has gaps: 9 to
    // 12, 24 and 28 are unused, so an id of 24 reads as "24".
    return std::to_string(static_cast<int32_t>(id));
}

}  // namespace vg
