/*
 * Builds the star hunt's four windows in code and ties them to the running event. Register files a
 * builder under a template name, and Rows lists the same names for navigation, so a window has to
 * appear in both. A builder lays out the widgets first or alongside its controller, then hands the
 * controller the widgets and the callbacks it needs. The callbacks look up EventsControl when they
 * are called, not when the window is built, so they follow the event as it stands at that moment
 * and have to cope with its absence.
 */
#include "scenes/events/EventWindows.h"

#include <memory>

#include "economy/events/EventsControl.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "gameplay/interface/starhunt/windows/CountdownWindowController.h"
#include "gameplay/interface/starhunt/windows/InGameEventBackConfirmationWindowController.h"
#include "gameplay/interface/starhunt/windows/InitStarHuntEventWindowController.h"
#include "gameplay/interface/starhunt/windows/StarHuntScoreWindowController.h"
#include "gameplay/interface/starhunt/windows/StarHuntTexts.h"
#include "scenes/UiBuild.h"
#include "scenes/WindowRows.h"
#include "services/ads/AdPlacementConfig.h"
#include "ui/animation/UiSound.h"

namespace vg {

namespace {

using engine::Color32;
using engine::Entity;
using engine::Vector2;
namespace b = ui_build;

const Color32 kGold{255, 199, 0, 255};
const Color32 kNight{34, 40, 92, 255};
const Color32 kWhite{255, 255, 255, 255};

// The lambda runs once, on the first call; the start window and the score window both take their
// placement from this one static, so a change here reaches both retry offers.
AdConfig RetryVideo() {
    static AdConfig config = [] {
        auto made = std::make_shared<AdPlacementConfig>();
        made->_id = "star_hunt_retry_video";
        made->_placementIdAndroid = made->_placementIdIos = "vgads-unit/rewarded-star-hunt-retry";
        made->_placementType = AdPlacementType::AdsReward;
        return AdConfig(made);
    }();
    return config;
}

// The dimmed backdrop and the night-blue card of every star hunt window.
Entity& Card(Entity& root, Vector2 size) {
    // The backdrop image sits on the root and the returned entity is the card inside it. Builders
    // therefore add their window controller to the root and their widgets to the card; widgets put
    // on the root would land on the backdrop instead.
    b::StretchOver(root.UseTransform<engine::RectTransform>());
    root.AddComponent<engine::Image>()->color = Color32{0, 0, 0, 150};
    return b::Panel("Body", &root, {0, 0}, size, kNight)->GetEntity();
}

engine::Text* Title(Entity& card, const std::string& key, float y) {
    auto* title = b::Label("Title", &card, StarHuntTexts::Get(key), {0, y}, {760, 70}, 40, kGold);
    title->fontStyle = engine::Text::FontStyle::Bold;
    return title;
}

// A row of star shapes (rotated squares) for the grade.
std::vector<engine::Ref<Entity>> Stars(Entity& parent, float y, float size) {
    std::vector<engine::Ref<Entity>> stars;
    for (int i = 0; i < 3; ++i) {
        // The middle star sits at x 0 and its neighbours one star width plus 20 to either side:
        // size 56 gives -76, 0 and 76. Turned by 45 degrees a star is about 79 wide, so at this
        // spacing the corners just touch.
        auto* star = b::Panel("Star" + std::to_string(i + 1), &parent, {(i - 1) * (size + 20), y},
                              {size, size}, kGold);
        // The shapes are decoration and must not take pointer input from what lies beneath them.
        star->raycastTarget = false;
        star->GetEntity().GetTransform().SetLocalEulerAngles({0, 0, 45});
        stars.emplace_back(&star->GetEntity());
    }
    return stars;
}

void BuildCountdown(Entity& root) {
    b::StretchOver(root.UseTransform<engine::RectTransform>());
    root.AddComponent<engine::Image>()->color = Color32{0, 0, 0, 90};
    auto* controller = root.AddComponent<CountdownWindowController>();
    // Left empty here; the controller holds the label and supplies the text.
    controller->_countText = b::Label("Count", &root, "", {0, 40}, {600, 220}, 160, kGold);
    controller->_countText->fontStyle = engine::Text::FontStyle::Bold;
    // Each step lasts its sound: a second, also where the sound is missing.
    controller->_playSound = [](const std::string& id, float pitch) {
        UiSound::Play(id, false, pitch);
        return 1.0f;
    };
}

void BuildBackConfirmation(Entity& root) {
    Entity& card = Card(root, {700, 380});
    Title(card, "StarhuntPopupLeaveTitleKey", 120);
    auto* controller = root.AddComponent<InGameEventBackConfirmationWindowController>();
    controller->_informationText = b::Label("Information", &card, "", {0, 20}, {640, 110}, 28, kWhite);
    controller->_cancelButton =
        b::LabeledButton("Cancel", &card, StarHuntTexts::Get("StarhuntPopupLeaveStayKey"), {-150, -120},
                         {240, 76}, Color32{90, 190, 110, 255});
    controller->_confirmButton =
        b::LabeledButton("Confirm", &card, StarHuntTexts::Get("StarhuntPopupLeaveConfirmKey"), {150, -120},
                         {240, 76}, Color32{226, 76, 64, 255});
    // Asked for when the window needs the number, so it reflects the attempts left at that time.
    // Without a star hunt the answer is 0 rather than an error.
    controller->_remainingAttempts = [] {
        auto* events = EventWindows::StarHunt();
        return events ? events->RemainingAttempts() : 0;
    };
}

void BuildInit(Entity& root) {
    Entity& card = Card(root, {720, 460});
    Title(card, "StarhuntPopupStartTitleKey", 160);
    b::Label("Description", &card, StarHuntTexts::Get("StarhuntPopupStartDescriptionKey"), {0, 60},
             {660, 100}, 28, kWhite);
    auto* controller = root.AddComponent<InitStarHuntEventWindowController>();
    controller->_remainingRetriesText =
        b::Label("RemainingRetries", &card, "", {0, -40}, {660, 50}, 28, kWhite);
    // Lets the text carry markup, so part of the line can be styled differently from the rest; the
    // score window's retries line is set up the same way.
    controller->_remainingRetriesText->supportRichText = true;
    controller->_startButton =
        b::LabeledButton("StartButton", &card, StarHuntTexts::Get("StarhuntPopupStartButtonKey"), {0, -150},
                         {320, 84}, Color32{90, 190, 110, 255});
    auto* icon = b::Panel("VideoIcon", &controller->_startButton->GetEntity(), {-130, 0}, {40, 30}, kWhite);
    // The icon lies on top of the start button. As a raycast target it would catch presses meant
    // for the button below it.
    icon->raycastTarget = false;
    controller->_videoIcon = &icon->GetEntity();
    controller->_backButton =
        b::LabeledButton("BackButton", &card, "X", {330, 200}, {64, 64}, Color32{226, 76, 64, 255});
    controller->_rewardedAdPlacement = RetryVideo();
    // The function itself is stored, not its result. The controller gets the current star hunt on
    // each call and must be ready for null.
    controller->_eventController = EventWindows::StarHunt;
}

void BuildScore(Entity& root) {
    Entity& card = Card(root, {860, 640});
    auto* controller = root.AddComponent<StarHuntScoreWindowController>();
    auto* grade = card.AddComponent<StarHuntGradeController>();
    grade->_titleText = Title(card, "StarhuntPopupScoreTitle01Key", 260);
    // The stars get a holder of their own, so the grade controller can address them as a group
    // through _starAnimation and one by one through _stars.
    Entity& gradeStars = b::Rect("StarAnimation", &card, {0, 175}, {300, 80}).GetEntity();
    grade->_starAnimation = &gradeStars;
    grade->_stars = Stars(gradeStars, 0, 56);
    controller->_grade = grade;

    Entity& listEntity = b::Rect("ScoreList", &card, {0, 20}, {780, 210}).GetEntity();
    auto* list = listEntity.AddComponent<StarHuntEndScoreList>();
    for (int i = 0; i < 3; ++i) {
        // Lines stand 70 apart at y 70, 0 and -70. At 60 high they leave a gap of 10 and fill the
        // list's height of 210, so a fourth line would need a taller list.
        Entity& lineEntity = b::Panel("ScoreLine" + std::to_string(i + 1), &listEntity, {0, 70.f - 70.f * i},
                                      {760, 60}, Color32{52, 60, 124, 255})
                                 ->GetEntity();
        auto* line = lineEntity.AddComponent<StarHuntScoreListLine>();
        line->_attemptText = b::Label("Attempt", &lineEntity, "", {-205, 0}, {240, 50}, 28, kWhite,
                                      engine::TextAnchor::MiddleLeft);
        line->_scoreText = b::Label("Score", &lineEntity, "", {0, 0}, {200, 50}, 30, kWhite);
        line->_coinsText = b::Label("Coins", &lineEntity, "", {250, 0}, {220, 50}, 28, kWhite,
                                    engine::TextAnchor::MiddleRight);
        // The best-score mark sits left of the attempt text, which starts at x -325. Turned by 45
        // degrees the 26-wide square reaches from about -378 to -342, just inside the line's left
        // edge at -380.
        auto* badge = b::Panel("BestScore", &lineEntity, {-360, 0}, {26, 26}, kGold);
        badge->raycastTarget = false;
        badge->GetEntity().GetTransform().SetLocalEulerAngles({0, 0, 45});
        // Starts hidden, so a line shows no mark until its badge is switched on.
        badge->GetEntity().SetActive(false);
        line->_bestScoreBadge = &badge->GetEntity();
        // Order matters: the lines are added from top to bottom, so index 0 is the uppermost line.
        list->_lines.emplace_back(line);
    }
    controller->_scoreList = list;
    controller->_remainingRetriesText =
        b::Label("RemainingRetries", &card, "", {0, -130}, {760, 46}, 26, kWhite);
    controller->_remainingRetriesText->supportRichText = true;
    // Shares its place and size with the remaining-retries text, so the two would overlap if both
    // were shown. That is why the cheer starts inactive.
    auto* cheer = b::Label("FullScoreCheer", &card, StarHuntTexts::Get("StarhuntPopupScoreFullKey"),
                           {0, -130}, {760, 46}, 30, kGold);
    cheer->GetEntity().SetActive(false);
    controller->_fullScoreCheer = &cheer->GetEntity();

    // The layout group sets the buttons' places, which is why both are created at {0, 0}. Two
    // buttons of 300 and the spacing of 30 take 630 of the row's 760.
    auto& row = b::Rect("Buttons", &card, {0, -230}, {760, 90});
    auto* layout = row.GetEntity().AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 30;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    controller->_buttonsLayout = layout;
    controller->_tryAgainButton =
        b::LabeledButton("TryAgainButton", &row.GetEntity(),
                         StarHuntTexts::Get("StarhuntPopupScoreTryAgainKey"), {0, 0}, {300, 84});
    controller->_collectButton = b::LabeledButton("CollectButton", &row.GetEntity(),
                                                  StarHuntTexts::Get("StarhuntPopupScoreCollectKey"), {0, 0},
                                                  {300, 84}, Color32{90, 190, 110, 255});
    // Placed by hand for the card's size: half of 860 by 640 is 430 by 320, so the button's centre
    // lies 30 inside the corner on both axes. Resizing the card means moving the button too. It is
    // a child of the card, not of the row, so the layout group leaves it alone.
    controller->_closeButton =
        b::LabeledButton("CloseButton", &card, "X", {400, 290}, {64, 64}, Color32{226, 76, 64, 255});
    controller->_rewardedAdPlacement = RetryVideo();
    controller->_eventController = EventWindows::StarHunt;
    // Looks the control up when the reward is collected; with no events control the call does
    // nothing.
    controller->_redeem = [] {
        if (auto* events = EventsControl::Instance()) events->RedeemStarHuntEvent();
    };
}

}  // namespace

// Null when there is no events control, and also when the control has no star hunt to give, so
// callers have to check the result before using it.
StarHuntEventController* EventWindows::StarHunt() {
    auto* events = EventsControl::Instance();
    return events ? events->GetStarHuntEventController() : nullptr;
}

void EventWindows::Register(engine::Runtime& runtime) {
    runtime.RegisterTemplate(CountdownTemplate, BuildCountdown);
    runtime.RegisterTemplate(BackConfirmationTemplate, BuildBackConfirmation);
    runtime.RegisterTemplate(ScoreTemplate, BuildScore);
    runtime.RegisterTemplate(InitTemplate, BuildInit);
}

std::vector<WindowData> EventWindows::Rows() {
    return {WindowRow(WindowId::CountdownWindow, CountdownTemplate),
            WindowRow(WindowId::InGameEventBackConfirmation, BackConfirmationTemplate),
            WindowRow(WindowId::StarHuntScoreWindow, ScoreTemplate),
            WindowRow(WindowId::InitStarHuntEventWindow, InitTemplate)};
}

}  // namespace vg
