#pragma once
// The seasons scene: buttons to the season's template map (not open yet), the social gallery,
// the past seasons and the store, and home.

#include <array>
#include <vector>

#include "app/navigation/SceneController.h"
#include "app/navigation/intents/SeasonSceneIntent.h"
#include "engine/ui/Button.h"
#include "vocabulary/WorldSelectionConfig.h"

namespace vg {

class SeasonSceneController : public SceneController<SeasonSceneIntent> {
public:
    enum ScreenButton { TemplateMap = 0, SocialGallery = 1, PastSeasons = 2, Store = 3 };

    // Configured: template map, social gallery, past seasons, store.
    std::array<engine::Ref<engine::Button>, 4> _screensButtons;
    // The first is the home button.
    std::vector<engine::Ref<engine::Button>> _leftCornerButtons;
    std::vector<engine::Ref<engine::Button>> _rightCornerButtons;
    WorldSelectionConfig _worldSelectionConfig;

    void OnStart() override;

    void OpenTemplateMap() {}
    void OpenSocialGalleryWindow();
    void OpenPastSeasonsWindow();
    void OpenStoreWindow();
    void OpenHome();

    // The stack counter of the scene's intent.
    int CurrentStack() const { return Intent ? Intent->CurrentStack : 0; }
};

}  // namespace vg
