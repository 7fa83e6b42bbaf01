/*
 * Keeps the promoted apps in one shared, changeable list and opens a chosen one through the
 * external app opener, passing its package and scheme.
 */
#include "services/promotion/CrossAppPromotion.h"

#include "services/deeplinks/ExternalAppOpener.h"

namespace vg {

std::vector<CrossAppConfig>& CrossAppPromotion::Configs() {
    // Built on the first call; a change made through the returned reference is seen by later
    // callers.
    static std::vector<CrossAppConfig> configs = {
        // No clips are shipped yet: the banners show their placeholders.
        {"tavimo", "tavimo://home", "com.orvane.tavimo", "Tavimo", ""},
        {"veskara", "veskara://home", "com.orvane.veskara", "Veskara", ""},
        {"tzorb", "tzorb://home", "com.orvane.tzorb", "TZORB", ""},
    };
    return configs;
}

void CrossAppPromotion::GoToHighlightedApp(const std::string& origin, const CrossAppConfig& config) {
    ExternalAppOpennerPluginFactory::Create()->OpenUrl(origin, config.AppPackage(),
                                                       {{FromAppAndroidIntentKey, config.AppUrlScheme()}}, false);
}

}  // namespace vg
