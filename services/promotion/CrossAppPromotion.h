#pragma once
// The maker's other apps the game promotes, and opening one of them: the app receives the
// promoted app's own scheme as the extra "FROM_APP"; an app that is not installed opens its
// store page instead.

#include <string>
#include <vector>

namespace vg {

struct CrossAppConfig {
    std::string _crossAppId;
    std::string _appUrlScheme;
    std::string _appPackage;
    std::string _appName;
    // The clip the title screen's banner plays; empty while the app has none (its placeholder
    // shows).
    std::string _videoAssetResourcePath;

    const std::string& CrossAppId() const { return _crossAppId; }
    const std::string& AppUrlScheme() const { return _appUrlScheme; }
    const std::string& AppPackage() const { return _appPackage; }
    const std::string& AppName() const { return _appName; }
    const std::string& VideoAssetResourcePath() const { return _videoAssetResourcePath; }
};

class CrossAppPromotion {
public:
    static constexpr const char* FromAppAndroidIntentKey = "FROM_APP";
    static constexpr const char* MoreAppsOrigin = "more_apps_screen";

    // The apps, in the order the more-apps window lists them.
    static std::vector<CrossAppConfig>& Configs();
    static void GoToHighlightedApp(const std::string& origin, const CrossAppConfig& config);
};

}  // namespace vg
