#pragma once
// The templates of the settings windows ("Settings" for a player without an e-mail account,
// "LoggedSettings" for one signed in with e-mail) and of the feedback window ("FeedbackWindow"),
// with the hooks that reach the audio, the texts, the account and the player's data.

#include <vector>

#include "app/navigation/WindowData.h"
#include "app/windows/settings/SettingsHooks.h"

namespace engine {
class Entity;
class Runtime;
}

namespace vg {

struct SettingsWindows {
    static constexpr const char* SettingsTemplate = "Settings";
    static constexpr const char* LoggedSettingsTemplate = "LoggedSettings";
    static constexpr const char* FeedbackTemplate = "FeedbackWindow";

    // The labels of the windows.
    static constexpr const char* TitleKey = "SettingsTitleKey";
    static constexpr const char* MusicKey = "SettingsMusicKey";
    static constexpr const char* SoundsKey = "SettingsSoundsKey";
    static constexpr const char* OnKey = "SettingsOnKey";
    static constexpr const char* OffKey = "SettingsOffKey";
    static constexpr const char* ContactUsKey = "SettingsContactUsKey";
    static constexpr const char* TermsKey = "SettingsTermsKey";
    static constexpr const char* PrivacyKey = "SettingsPrivacyKey";
    static constexpr const char* SocialKey = "SettingsSocialKey";
    static constexpr const char* MoreAppsKey = "SettingsMoreAppsKey";
    static constexpr const char* LoginKey = "SettingsLoginKey";
    static constexpr const char* SignupKey = "SettingsSignupKey";
    static constexpr const char* LogoutKey = "SettingsLogoutKey";
    static constexpr const char* FeedbackTitleKey = "FeedbackTitleKey";
    static constexpr const char* FeedbackLikeKey = "FeedbackLikeKey";
    static constexpr const char* FeedbackRecommendKey = "FeedbackRecommendKey";
    static constexpr const char* FeedbackEmailKey = "FeedbackEmailPlaceholderKey";
    static constexpr const char* FeedbackCommentKey = "FeedbackCommentPlaceholderKey";
    static constexpr const char* FeedbackSendKey = "FeedbackSendKey";
    // The scores of each feedback question.
    static constexpr int MaxScore = 5;

    static void Register(engine::Runtime& runtime);
    static std::vector<WindowData> WindowRows();
    // The templates' builders.
    static void BuildSettings(engine::Entity& root);
    static void BuildLoggedSettings(engine::Entity& root);
    static void BuildFeedback(engine::Entity& root);
    // The game's hooks, each reaching its subsystem when called.
    static SettingsHooks GameHooks();
};

}  // namespace vg
