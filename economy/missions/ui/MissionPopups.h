#pragma once
// The texts and pop-ups the mission windows share: localised keys with "{0}" filled, the
// choice, result and error pop-ups of a reward.

#include <functional>
#include <memory>
#include <string>

#include "app/navigation/intents/GenericModalIntent.h"
#include "backend/model/BrimbleCloudsEnums.h"

namespace vg {

struct MissionPopups {
    static std::string Text(const std::string& key);
    // The key's text with "{0}" replaced by `value`.
    static std::string Format(const std::string& key, const std::string& value);

    // Title and text keys with the amount, a first (ad) and a second button.
    static std::shared_ptr<GenericModalIntent> Choice(const std::string& titleKey, const std::string& textKey,
                                                      int32_t amount, const std::string& firstKey,
                                                      GenericModalIntent::Action first, const std::string& secondKey,
                                                      GenericModalIntent::Action second);
    // What an ad redemption won; the button collects.
    static std::shared_ptr<GenericModalIntent> Result(int32_t amount, GenericModalIntent::Action collect);
    // The error pop-up of a refusal: connection keys for NoConnection and InvalidReward, the
    // cheating keys for CannotRedeemMission, the generic ones otherwise; "OK" goes back.
    static std::shared_ptr<GenericModalIntent> Error(BrimbleCloudsStatus status);

    // Opens the pop-up once the navigation under way (if any) has finished.
    static void Open(std::shared_ptr<GenericModalIntent> intent);
    static void Back(std::function<void()> then = {});
};

}  // namespace vg
