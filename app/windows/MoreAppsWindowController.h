#pragma once
// The maker's other apps, one button each; a tap opens that app (or its store page).

#include <vector>

#include "app/navigation/WindowController.h"
#include "app/navigation/intents/MoreAppsWindowIntent.h"
#include "engine/ui/Button.h"
#include "services/promotion/CrossAppPromotion.h"

namespace vg {

class MoreAppsWindowController : public TypedWindowController<MoreAppsWindowIntent> {
public:
    static constexpr const char* TitleKey = "MoreAppsTitleKey";
    static constexpr const char* BackKey = "MoreAppsBackButtonKey";

    engine::Ref<engine::Button> _backButton;
    // The same order as _configs.
    std::vector<engine::Ref<engine::Button>> _appsButtons;
    std::vector<CrossAppConfig> _configs;

    WindowId Id() const override { return WindowId::MoreApps; }
    void Setup(std::shared_ptr<WindowNavigationIntent> intent) override;
};

}  // namespace vg
