#pragma once
// The seasons scene ("ExampleSeasonScene") and the social gallery scene
// ("ExampleSocialGalleryScene"), reached through scene navigation with their intents, and the
// past seasons and profile windows they open.

#include <vector>

#include "app/navigation/WindowData.h"

namespace engine {
class Runtime;
}

namespace vg {

struct SeasonScenes {
    static constexpr const char* SeasonScene = "ExampleSeasonScene";
    static constexpr const char* SocialGalleryScene = "ExampleSocialGalleryScene";

    static constexpr const char* SeasonTitleKey = "SeasonTitleKey";
    static constexpr const char* TemplateMapKey = "SeasonTemplateMapKey";
    static constexpr const char* SocialGalleryKey = "SeasonSocialGalleryKey";
    static constexpr const char* PastSeasonsKey = "SeasonPastSeasonsKey";
    static constexpr const char* StoreKey = "SeasonStoreKey";
    static constexpr const char* HomeKey = "SeasonHomeKey";
    static constexpr const char* GalleryTitleKey = "SocialGalleryTitleKey";
    static constexpr const char* GalleryBackKey = "SocialGalleryBackKey";
    static constexpr const char* GalleryProfileKey = "SocialGalleryProfileKey";
    static constexpr const char* PastSeasonsTemplate = "PastSeasons";
    static constexpr const char* ProfileTemplate = "Profile";
    static constexpr const char* PastSeasonsEmptyKey = "PastSeasonsEmptyKey";
    static constexpr const char* ProfileEmptyKey = "ProfileEmptyKey";

    static void Register(engine::Runtime& runtime);
    // The rows of the two windows in the navigation root's window table.
    static std::vector<WindowData> WindowRows();
};

}  // namespace vg
