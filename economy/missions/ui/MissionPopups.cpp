/*
 * Builds the reward and error pop-ups as modal intents and passes them to the navigation manager.
 * Every text goes through one lookup of localised keys, and amounts are filled in by Format. The
 * builders open nothing themselves: a caller hands their result to Open, and a button's action
 * closes the pop-up with Back.
 */
#include "economy/missions/ui/MissionPopups.h"

#include "app/navigation/NavigationManager.h"
#include "app/windows/ShellTexts.h"

namespace vg {

std::string MissionPopups::Text(const std::string& key) { return ShellTexts::Get(key); }

std::string MissionPopups::Format(const std::string& key, const std::string& value) {
    std::string text = Text(key);
    // The search resumes after the inserted value, so a value that itself contains "{0}" cannot
    // cause an endless loop. With "Win {0}/{0}" and "50", the first match at 4 gives "Win 50/{0}",
    // the search goes on from 6, and the match at 7 gives "Win 50/50".
    for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size()))
        text.replace(at, 3, value);
    return text;
}

std::shared_ptr<GenericModalIntent> MissionPopups::Choice(const std::string& titleKey, const std::string& textKey,
                                                          int32_t amount, const std::string& firstKey,
                                                          GenericModalIntent::Action first, const std::string& secondKey,
                                                          GenericModalIntent::Action second) {
    // Only the title has its "{0}" filled with the amount; the body text is used as looked up.
    return std::make_shared<GenericModalIntent>(Format(titleKey, std::to_string(amount)), Text(textKey), Text(firstKey),
                                                std::move(first), AlertIcon::AlertType::COINS, nullptr, Text(secondKey),
                                                std::move(second), nullptr, MappedUiSounds::DailyRewardOpening);
}

// Here the amount goes into the description instead, and the second button gets an empty label and
// no action.
std::shared_ptr<GenericModalIntent> MissionPopups::Result(int32_t amount, GenericModalIntent::Action collect) {
    return std::make_shared<GenericModalIntent>(Text("DailyPopupResultTitleKey"),
                                                Format("DailyPopupResultDescriptionKey", std::to_string(amount)),
                                                Text("DailyPopupCollectButtonKey"), std::move(collect),
                                                AlertIcon::AlertType::COINS, nullptr, std::string(), nullptr, nullptr,
                                                MappedUiSounds::DailyRewardSuccess);
}

std::shared_ptr<GenericModalIntent> MissionPopups::Error(BrimbleCloudsStatus status) {
    // The generic keys stand for any status not matched below.
    std::string title = "ErrorPopupTitleKey", text = "ErrorPopupDescriptionKey";
    if (status == BrimbleCloudsStatus::NoConnection || status == BrimbleCloudsStatus::InvalidReward) {
        title = "ConnectionPopupTitleKey";
        text = "ConnectionPopupDescriptionKey";
    } else if (status == BrimbleCloudsStatus::CannotRedeemMission) {
        title = "DailyPopupHackingTitleKey";
        text = "DailyPopupHackingDescriptionKey";
    }
    return std::make_shared<GenericModalIntent>(Text(title), Text(text), Text("OkKey"), [] { Back(); },
                                                AlertIcon::AlertType::ERROR, nullptr, std::string(), nullptr, nullptr,
                                                MappedUiSounds::ErrorPopupOpen);
}

// Without a navigation manager the intent is dropped and none of its actions run.
void MissionPopups::Open(std::shared_ptr<GenericModalIntent> intent) {
    // Navigation requests wait for the one running.
    if (auto* nav = NavigationManager::Instance()) nav->NavigateToNextView(std::move(intent), false, false);
}

// `then` is handed to the navigation manager, so without one it is never called.
void MissionPopups::Back(std::function<void()> then) {
    if (auto* nav = NavigationManager::Instance()) nav->Back(std::move(then));
}

}  // namespace vg
