// The seasons and social gallery scenes: each button's navigation with the scene's stack counter,
// the scene loaded without an intent, and the template map button that does nothing.

#include <string>
#include <vector>

#include "app/navigation/intents/PastSeasonsWindowIntent.h"
#include "app/navigation/intents/ProfileWindowIntent.h"
#include "app/navigation/intents/SeasonSceneIntent.h"
#include "app/navigation/intents/SocialGallerySceneIntent.h"
#include "app/navigation/intents/StoreWindowIntent.h"
#include "app/navigation/testviews/TestSceneIntent.h"
#include "app/season/SeasonSceneController.h"
#include "app/season/SocialCellData.h"
#include "app/season/SocialGallerySceneController.h"
#include "scenes/UiBuild.h"
#include "scenes/shell/SeasonScenes.h"
#include "tests/app/navigation/NavigationFixture.h"

namespace vg::testing {
namespace {

// The windows the embedding application owns, stood in for by an empty window of their id.
class StandInWindow : public WindowController {
public:
    // Filled in by the template's builder after the component is added; until then Id() answers
    // None.
    WindowId id = WindowId::None;
    WindowId Id() const override { return id; }
};

class SeasonScenesTest : public NavigationFixture {
protected:
    // A bound button of the scenes has two listeners: its click sound's and the controller's.
    static constexpr size_t kBound = 2;

    void SetUp() override {
        NavigationFixture::SetUp();
        for (WindowId id : {WindowId::PastSeasons, WindowId::Store, WindowId::Profile}) {
            const std::string name = "StandIn" + WindowIdName(id);
            // The id is captured by value because the builder runs later, when the loop variable
            // is gone.
            rt.RegisterTemplate(name, [id](engine::Entity& root) {
                ui_build::StretchOver(root.UseTransform<engine::RectTransform>());
                root.AddComponent<StandInWindow>()->id = id;
            });
            WindowData row;
            row._id = id;
            // The template file is the registered name plus ".template"; both come from the same
            // string, so the row leads to the builder above.
            row._windowTemplate = ResourceInfo{"windows/" + name, "windows", name + ".template"};
            windows->_windowTemplateReferences.push_back(row);
        }
        // Gives the stack a bottom entry to go back to. A season opened on top makes it two scenes
        // deep, a gallery from there three.
        nav->NavigateToNextView(std::make_shared<TestSceneIntent>(), true, false);
        Settle();
    }
    template <class Controller>
    Controller* Scene() const {
        return rt.FindObjectOfType<Controller>();
    }
    static void Press(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        button->onClick.Invoke();
    }
    std::shared_ptr<WindowNavigationIntent> TopWindow() const {
        // Looks only at windows of the topmost scene and gives null when it has none, so a press
        // that opened nothing fails the caller's null check.
        const auto& stack = nav->SceneStack().back()->WindowNavigationIntents();
        return stack.empty() ? nullptr : stack.back();
    }
    SeasonSceneController* OpenSeason(int stack) {
        nav->NavigateToNextView(std::make_shared<SeasonSceneIntent>(stack), true, false);
        Settle();
        return Scene<SeasonSceneController>();
    }
};

TEST_F(SeasonScenesTest, TheSeasonsButtonsOpenTheirViewsWithTheStackCounter) {
    // The counter is 3 rather than 0, so a view that failed to receive it can be told from one
    // that did.
    SeasonSceneController* season = OpenSeason(3);
    ASSERT_NE(season, nullptr);
    EXPECT_EQ(nav->GetCurrentSceneName(), SeasonScenes::SeasonScene);
    EXPECT_EQ(season->CurrentStack(), 3);

    Press(season->_screensButtons[SeasonSceneController::PastSeasons]);
    Settle();
    // The cast gives null both for no window and for a window of another kind, so one assertion
    // covers both.
    auto past = std::dynamic_pointer_cast<PastSeasonsWindowIntent>(TopWindow());
    ASSERT_NE(past, nullptr);
    EXPECT_EQ(nav->GetCurrentViewName(), "PastSeasons");
    EXPECT_EQ(past->CurrentStack(), 3);
    EXPECT_EQ(past->CurrentSceneStack(), 3);
    // Takes the window off again, so the next press starts from the bare season scene.
    nav->Back();
    Settle();

    Press(season->_screensButtons[SeasonSceneController::Store]);
    Settle();
    auto store = std::dynamic_pointer_cast<StoreWindowIntent>(TopWindow());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(nav->GetCurrentViewName(), "Store");
    // The store's intent is checked by its own settings instead of a stack counter: the main menu
    // as origin, the characters tab, and -1 for the selected cell.
    EXPECT_EQ(store->Origin, StoreWindowIntent::OriginType::MainMenu);
    EXPECT_EQ(store->SelectedTab, StoreWindowIntent::TabType::Characters);
    EXPECT_EQ(store->SelectedCellIndex, -1);
    EXPECT_TRUE(store->TrialEnabled);
    nav->Back();
    Settle();

    Press(season->_screensButtons[SeasonSceneController::SocialGallery]);
    Settle();
    EXPECT_EQ(nav->GetCurrentSceneName(), SeasonScenes::SocialGalleryScene);
    auto gallery = nav->GetSceneIntentFromStack<SocialGallerySceneIntent>();
    ASSERT_NE(gallery, nullptr);
    EXPECT_EQ(gallery->CurrentStack, 3);
    // Test scene, seasons and gallery: a scene is pushed on top of the earlier ones, whereas the
    // windows before it left this count alone.
    EXPECT_EQ(nav->SceneStack().size(), 3u);

    // The gallery's back returns to the seasons, whose home returns to the scene before.
    SocialGallerySceneController* galleryScene = Scene<SocialGallerySceneController>();
    ASSERT_NE(galleryScene, nullptr);
    Press(galleryScene->_leftCornerButtons.front());
    Settle();
    EXPECT_EQ(nav->GetCurrentSceneName(), SeasonScenes::SeasonScene);
    // Looked up anew after the return, so the home button pressed next belongs to the scene loaded
    // now.
    season = Scene<SeasonSceneController>();
    ASSERT_NE(season, nullptr);
    Press(season->_leftCornerButtons.front());
    Settle();
    EXPECT_EQ(nav->GetCurrentSceneName(), "TestScene");
    // Both returns removed their entry; a back that pushed the earlier scene again would leave a
    // deeper stack.
    EXPECT_EQ(nav->SceneStack().size(), 1u);
}

TEST_F(SeasonScenesTest, TheTemplateMapButtonTakesTouchesWithoutEffect) {
    SeasonSceneController* season = OpenSeason(1);
    ASSERT_NE(season, nullptr);
    const auto& button = season->_screensButtons[SeasonSceneController::TemplateMap];
    // Both listeners are present, so the missing effect below cannot come from a button that was
    // never wired up.
    EXPECT_EQ(button->onClick.ListenerCount(), kBound) << "bound";
    // Comparing this count also catches a view that appeared and was gone again before the checks,
    // which the stack sizes would miss.
    const int appeared = nav->ViewAppearedCount();
    Press(button);
    Settle();
    EXPECT_EQ(nav->GetCurrentSceneName(), SeasonScenes::SeasonScene);
    EXPECT_FALSE(nav->HasSomeWindowOnStack());
    EXPECT_EQ(nav->SceneStack().size(), 2u);
    EXPECT_EQ(nav->ViewAppearedCount(), appeared);
}

TEST_F(SeasonScenesTest, ASeasonSceneLoadedWithoutAnIntentStillBindsEveryButton) {
    // Loads the scene directly instead of through the navigation, so no intent is handed over, and
    // the frames that follow let it start.
    rt.LoadScene(SeasonScenes::SeasonScene);
    Frames(3);
    SeasonSceneController* season = Scene<SeasonSceneController>();
    ASSERT_NE(season, nullptr);
    // The controller has to supply an intent of its own, whose counter is 0; the gallery opened
    // below receives that same 0.
    ASSERT_NE(season->Intent, nullptr);
    EXPECT_EQ(season->CurrentStack(), 0);
    for (const auto& button : season->_screensButtons) EXPECT_EQ(button->onClick.ListenerCount(), kBound);
    EXPECT_EQ(season->_leftCornerButtons.front()->onClick.ListenerCount(), kBound);
    Press(season->_screensButtons[SeasonSceneController::SocialGallery]);
    Settle();
    auto gallery = nav->GetSceneIntentFromStack<SocialGallerySceneIntent>();
    ASSERT_NE(gallery, nullptr);
    EXPECT_EQ(gallery->CurrentStack, 0);
}

TEST_F(SeasonScenesTest, TheGallerysProfileButtonOpensTheProfile) {
    // The gallery carries 2 while the profile is expected to hold 0 in both counters, which shows
    // that this button does not pass the gallery's counter on.
    nav->NavigateToNextView(std::make_shared<SocialGallerySceneIntent>(2), true, false);
    Settle();
    SocialGallerySceneController* gallery = Scene<SocialGallerySceneController>();
    ASSERT_NE(gallery, nullptr);
    Press(gallery->_rightCornerButtons.front());
    Settle();
    auto profile = std::dynamic_pointer_cast<ProfileWindowIntent>(TopWindow());
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(nav->GetCurrentViewName(), "Profile");
    EXPECT_EQ(profile->CurrentStack(), 0);
    EXPECT_EQ(profile->CurrentSceneStack(), 0);
}

TEST(SocialCellData, KeepsItsSceneAndPicture) {
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    const SocialCellData cell(SeasonScenes::SeasonScene, texture);
    EXPECT_EQ(cell.SceneName, SeasonScenes::SeasonScene);
    // Compares pointers, so the cell must hold the very texture it was given, not an equal copy.
    EXPECT_EQ(cell.IconTexture, texture);
}

}  // namespace
}  // namespace vg::testing
