#pragma once
// The seasons scene ("ExampleSeasonScene") and the social gallery scene
// ("ExampleSocialGalleryScene"), reached through scene navigation with their intents.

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

    static void Register(engine::Runtime& runtime);
};

}  // namespace vg
