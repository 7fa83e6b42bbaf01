/*
 * Builds the season scene and the social gallery scene in code, and registers them together with
 * the templates of the past seasons and profile windows. Both scenes start from Screen, which
 * supplies the canvas, background and heading, and then add a controller and store their buttons
 * in its lists. The two windows share BuildInfoWindow and differ only in id, texts and colour. No
 * button gets a handler here, since the controllers own that part.
 */
#include "scenes/shell/SeasonScenes.h"

#include <string>

#include "app/season/SeasonInfoWindowController.h"
#include "app/season/SeasonSceneController.h"
#include "app/season/SocialGallerySceneController.h"
#include "app/windows/ShellTexts.h"
#include "engine/core/Runtime.h"
#include "scenes/UiBuild.h"
#include "scenes/WindowRows.h"

namespace vg {

namespace {

using engine::Color32;
using engine::Entity;
namespace b = ui_build;

const Color32 kCorner{150, 160, 175, 255};

// The text is looked up while a screen is being built, and the label receives the resulting string
// rather than the key.
std::string T(const char* key) {
    return ShellTexts::Get(key);
}

// Returns the canvas entity itself, so the caller's controller sits on the same entity as the
// background, and its widgets become siblings of the heading.
Entity& Screen(const std::string& name, const std::string& title, Color32 colour) {
    engine::Canvas* canvas = b::ScreenCanvas(name, 0);
    Entity& root = canvas->GetEntity();
    root.AddComponent<engine::Image>()->color = colour;
    engine::Text* heading = b::Label("Title", &root, title, {0, 280}, {800, 80}, 48, {255, 255, 255, 255});
    heading->fontStyle = engine::Text::FontStyle::Bold;
    return root;
}

void BuildSeason(engine::Scene&) {
    Entity& root = Screen("SeasonCanvas", T(SeasonScenes::SeasonTitleKey), Color32{60, 120, 90, 255});
    auto* c = root.AddComponent<SeasonSceneController>();
    // Keys, names and _screensButtons run in parallel: index 1 is the social gallery in all three.
    // The loop is bounded by the controller's list, so both arrays need an entry for each of its
    // slots.
    const char* keys[] = {SeasonScenes::TemplateMapKey, SeasonScenes::SocialGalleryKey, SeasonScenes::PastSeasonsKey,
                          SeasonScenes::StoreKey};
    const char* names[] = {"TemplateMapButton", "SocialGalleryButton", "PastSeasonsButton", "StoreButton"};
    for (size_t i = 0; i < c->_screensButtons.size(); ++i) {
        // Gives x of -450, -150, 150 and 450 for indexes 0 to 3; with buttons 260 wide, 40 units
        // stay free between neighbours.
        const float x = -450.f + 300.f * float(i);
        c->_screensButtons[i] =
            b::LabeledButton(names[i], &root, T(keys[i]), {x, 0}, {260, 200}, Color32{250, 190, 60, 255});
    }
    c->_leftCornerButtons.emplace_back(
        b::LabeledButton("HomeButton", &root, T(SeasonScenes::HomeKey), {-540, 290}, {160, 70}, kCorner));
}

void BuildSocialGallery(engine::Scene&) {
    Entity& root = Screen("SocialGalleryCanvas", T(SeasonScenes::GalleryTitleKey), Color32{70, 80, 140, 255});
    auto* c = root.AddComponent<SocialGallerySceneController>();
    c->_leftCornerButtons.emplace_back(
        b::LabeledButton("BackButton", &root, T(SeasonScenes::GalleryBackKey), {-540, 290}, {160, 70}, kCorner));
    c->_rightCornerButtons.emplace_back(b::LabeledButton(
        "ProfileButton", &root, T(SeasonScenes::GalleryProfileKey), {540, 290}, {160, 70}, Color32{70, 140, 230, 255}));
}

// A full-screen window with its title, one line of text and a back button.
void BuildInfoWindow(Entity& root, WindowId id, const char* titleKey, const char* messageKey, Color32 colour) {
    b::StretchOver(root.UseTransform<engine::RectTransform>());
    root.AddComponent<engine::Image>()->color = colour;
    engine::Text* heading = b::Label("Title", &root, T(titleKey), {0, 280}, {800, 80}, 48, {255, 255, 255, 255});
    heading->fontStyle = engine::Text::FontStyle::Bold;
    auto* c = root.AddComponent<SeasonInfoWindowController>();
    // One controller type serves both windows, so the id is what tells it which window it stands
    // for.
    c->_id = id;
    c->_messageText = b::Label("Message", &root, T(messageKey), {0, 40}, {900, 120}, 34, {255, 255, 255, 255});
    c->_closeButton = b::LabeledButton("BackButton", &root, T(SeasonScenes::GalleryBackKey), {-540, 290}, {160, 70}, kCorner);
}

}  // namespace

void SeasonScenes::Register(engine::Runtime& runtime) {
    runtime.RegisterScene(SeasonScene, BuildSeason);
    runtime.RegisterScene(SocialGalleryScene, BuildSocialGallery);
    // The title uses the same key as the season scene's button, so the button and the window it
    // names share one text. The profile window does the same with the gallery's profile button.
    runtime.RegisterTemplate(PastSeasonsTemplate, [](Entity& root) {
        BuildInfoWindow(root, WindowId::PastSeasons, PastSeasonsKey, PastSeasonsEmptyKey, Color32{50, 100, 75, 250});
    });
    runtime.RegisterTemplate(ProfileTemplate, [](Entity& root) {
        BuildInfoWindow(root, WindowId::Profile, GalleryProfileKey, ProfileEmptyKey, Color32{55, 65, 120, 250});
    });
}

// The template names here must be the ones passed to RegisterTemplate, because the name is the
// link between a row and its builder.
std::vector<WindowData> SeasonScenes::WindowRows() {
    return {WindowRow(WindowId::PastSeasons, PastSeasonsTemplate), WindowRow(WindowId::Profile, ProfileTemplate)};
}

}  // namespace vg
