/*
 * Feeds touches to the event system and checks which element receives them, whether they count as
 * clicks, and which are left for the game world. Most tests call ProcessTouches directly, where
 * one call stands for one frame and its list holds the fingers present in that frame; the scripted
 * test goes through the runtime's own frame step instead. A press fixes the owner of a finger, and
 * later moves and the lift are judged against that owner. Recorder components and button listeners
 * count what arrives.
 */
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "tests/engine/ui/UiTestFixture.h"

namespace engine::testing {
namespace {

// Counts the pointer events delivered to its entity. The counters are never reset, so a test with
// several taps compares running totals.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
public:
    int downs = 0, ups = 0, clicks = 0;
    void OnPointerDown(PointerEventData&) override { ++downs; }
    void OnPointerUp(PointerEventData&) override { ++ups; }
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

Touch At(int id, TouchPhase phase, Vector2 p) {
    return Touch{id, phase, p, {0, 0}};
}

class PointerRoutingTest : public UiFixture {
protected:
    // Press and lift go in separate calls because each call is one frame. Both use the same point,
    // so the finger lifts over the element it pressed, as a click requires.
    void Tap(Vector2 p, int id = 0) {
        eventSystem->ProcessTouches({At(id, TouchPhase::Began, p)});
        eventSystem->ProcessTouches({At(id, TouchPhase::Ended, p)});
    }
};

TEST_F(PointerRoutingTest, TheTopMostElementTakesThePress) {
    auto* back = AddImage("back", nullptr, {0, 0}, {200, 200});
    auto* front = AddImage("front", nullptr, {0, 0}, {100, 100});
    auto* backRec = back->GetEntity().AddComponent<Recorder>();
    auto* frontRec = front->GetEntity().AddComponent<Recorder>();
    // Both images cover the centre, and the later sibling is on top. Front reaches 50 units from
    // the centre and back reaches 100, so the second tap, at an offset of 80, can only hit back.
    Tap(Screen({0, 0}));
    EXPECT_EQ(frontRec->clicks, 1);
    EXPECT_EQ(frontRec->downs, 1);
    EXPECT_EQ(frontRec->ups, 1);
    EXPECT_EQ(backRec->clicks, 0);
    Tap(Screen({80, 80}));  // outside the front one
    EXPECT_EQ(backRec->clicks, 1);
}

TEST_F(PointerRoutingTest, HigherSortingOrderCanvasWins) {
    auto* low = AddImage("low", nullptr)->GetEntity().AddComponent<Recorder>();
    Entity* overlay = Entity::Create("Overlay");
    overlay->AddComponent<Canvas>()->sortingOrder = 5;
    // Lays out the new canvas before a child is anchored to its centre, so that both images lie
    // under the tap at the screen centre.
    Layout();
    auto* high = AddImage("high", overlay)->GetEntity().AddComponent<Recorder>();
    Tap(Screen({0, 0}));
    EXPECT_EQ(high->clicks, 1);
    EXPECT_EQ(low->clicks, 0);
}

TEST_F(PointerRoutingTest, GroupsThatDoNotBlockRaycastsLetTouchesThrough) {
    auto* back = AddImage("back", nullptr)->GetEntity().AddComponent<Recorder>();
    Image* front = AddImage("front", nullptr);
    auto* frontRec = front->GetEntity().AddComponent<Recorder>();
    // The group sits on the front image's own entity, so the flag applies to that entity as well
    // as to what lies below it.
    front->GetEntity().AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Tap(Screen({0, 0}));
    EXPECT_EQ(back->clicks, 1);
    EXPECT_EQ(frontRec->clicks, 0);
    // A graphic that is not a raycast target is passed through as well.
    front->GetEntity().GetComponent<CanvasGroup>()->blocksRaycasts = true;
    // The group blocks raycasts again at this point, so this flag alone must account for the
    // second click on back.
    front->raycastTarget = false;
    Tap(Screen({0, 0}));
    EXPECT_EQ(back->clicks, 2);
}

TEST_F(PointerRoutingTest, NonInteractableButtonsKeepTheTouchButDoNotClick) {
    Image* img = AddImage("button", nullptr);
    auto* button = img->GetEntity().AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);

    button->interactable = false;
    // Press and lift are sent separately here, since the claim on the finger has to be checked
    // while it is still down.
    eventSystem->ProcessTouches({At(3, TouchPhase::Began, Screen({0, 0}))});
    EXPECT_TRUE(eventSystem->IsPointerOverUI(3));
    // The disabled button still owns the finger, so the game world must not see the touch.
    EXPECT_TRUE(eventSystem->UnclaimedTouches().empty());
    eventSystem->ProcessTouches({At(3, TouchPhase::Ended, Screen({0, 0}))});
    EXPECT_EQ(clicks, 1);

    // The button's own flag is restored first, so the group on the same entity is the only thing
    // left that can stop the click.
    button->interactable = true;
    img->GetEntity().AddComponent<CanvasGroup>()->interactable = false;
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRoutingTest, TouchesNoElementTakesReachTheWorld) {
    AddImage("panel", nullptr, {0, 0}, {100, 100});
    // The panel spans 350 to 450 by 250 to 350 on the screen, so finger 0 lands on it and finger
    // 1, near the corner, misses.
    eventSystem->ProcessTouches(
        {At(0, TouchPhase::Began, Screen({0, 0})), At(1, TouchPhase::Began, {10, 10})});
    EXPECT_TRUE(eventSystem->IsPointerOverUI(0));
    EXPECT_FALSE(eventSystem->IsPointerOverUI(1));
    ASSERT_EQ(eventSystem->UnclaimedTouches().size(), 1u);
    EXPECT_EQ(eventSystem->UnclaimedTouches()[0].fingerId, 1);
    // A finger that started on the UI stays the UI's when it moves off it.
    eventSystem->ProcessTouches({At(0, TouchPhase::Moved, {5, 5}), At(1, TouchPhase::Moved, Screen({0, 0}))});
    // Ownership was settled when the fingers went down. Finger 1 now lies over the panel and stays
    // unclaimed, while finger 0 has left it and stays claimed.
    ASSERT_EQ(eventSystem->UnclaimedTouches().size(), 1u);
    EXPECT_EQ(eventSystem->UnclaimedTouches()[0].fingerId, 1);
    eventSystem->ProcessTouches({At(0, TouchPhase::Ended, {5, 5})});
    EXPECT_TRUE(eventSystem->IsPointerOverUI(0));  // still in the frame it lifts
    // The lifted finger is dropped one call after its Ended touch, so code that runs in the
    // lifting frame can still tell that the UI had it.
    eventSystem->ProcessTouches({At(1, TouchPhase::Stationary, Screen({0, 0}))});
    EXPECT_FALSE(eventSystem->IsPointerOverUI(0));
    // A finger that disappears without lifting is forgotten too.
    eventSystem->ProcessTouches({At(2, TouchPhase::Began, Screen({0, 0}))});
    EXPECT_TRUE(eventSystem->IsPointerOverUI(2));
    // An empty list means no finger is down, so finger 2 is released without an Ended touch.
    eventSystem->ProcessTouches({});
    EXPECT_FALSE(eventSystem->IsPointerOverUI(2));
}

TEST_F(PointerRoutingTest, LiftingOutsideThePressedElementIsNoClick) {
    auto* rec = AddImage("b", nullptr)->GetEntity().AddComponent<Recorder>();
    eventSystem->ProcessTouches({At(0, TouchPhase::Began, Screen({0, 0}))});
    eventSystem->ProcessTouches({At(0, TouchPhase::Ended, Screen({200, 0}))});
    EXPECT_EQ(rec->downs, 1);
    // The release is delivered to the element that was pressed, wherever the finger is by then.
    // The image reaches 50 units from the centre and the finger lifts at 200, so no click follows.
    EXPECT_EQ(rec->ups, 1);
    EXPECT_EQ(rec->clicks, 0);
}

TEST_F(PointerRoutingTest, TransparentPixelsBelowTheThresholdPassTouchesOn) {
    auto* back = AddImage("back", nullptr)->GetEntity().AddComponent<Recorder>();
    Image* front = AddImage("front", nullptr);
    auto tex = std::make_shared<Texture2D>(2, 1);
    tex->SetPixel(0, 0, {255, 255, 255, 0});    // left half clear
    tex->SetPixel(1, 0, {255, 255, 255, 255});  // right half solid
    front->sprite = Sprite::Create(tex);
    front->alphaHitTestMinimumThreshold = 0.5f;
    auto* frontRec = front->GetEntity().AddComponent<Recorder>();
    // The image is 100 wide and its texture two pixels, so an offset of -25 falls in the clear
    // left pixel, with alpha 0 below the 0.5 threshold, and +25 in the solid right one.
    Tap(Screen({-25, 0}));
    EXPECT_EQ(back->clicks, 1);
    Tap(Screen({25, 0}));
    EXPECT_EQ(frontRec->clicks, 1);
}

TEST_F(PointerRoutingTest, ScriptedTouchesClickAButtonThroughTheFrame) {
    auto* button = AddImage("button", nullptr)->GetEntity().AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    ScriptedInput script;
    // The number given to script.At is the frame, so each of the three Step calls below plays one
    // line. The whole script is queued before the first step.
    script.At(0).Touch(0, TouchPhase::Began, Screen({0, 0}));
    script.At(1).Touch(0, TouchPhase::Ended, Screen({0, 0}));
    script.At(2).Touch(1, TouchPhase::Began, {5, 5});
    bool overUiInFrame0 = false;
    rt.Step(1 / 60.f);
    // Read straight after the first step, because the finger lifts in the second and is no longer
    // tracked by the third.
    overUiInFrame0 = eventSystem->IsPointerOverUI(0);
    rt.Step(1 / 60.f);
    rt.Step(1 / 60.f);
    EXPECT_TRUE(overUiInFrame0);
    EXPECT_EQ(clicks, 1);
    // Finger 1 went down at (5, 5), away from the button, so it alone is left for the world.
    ASSERT_EQ(eventSystem->UnclaimedTouches().size(), 1u);
    EXPECT_EQ(eventSystem->UnclaimedTouches()[0].fingerId, 1);
}

TEST_F(PointerRoutingTest, PressedButtonsTintTheirGraphic) {
    Image* img = AddImage("button", nullptr);
    auto* button = img->GetEntity().AddComponent<Button>();
    button->colors.pressedColor = {100, 100, 100, 255};
    button->colors.disabledColor = {50, 50, 50, 128};
    eventSystem->ProcessTouches({At(0, TouchPhase::Began, Screen({0, 0}))});
    EXPECT_EQ(img->Tint(), (Color32{100, 100, 100, 255}));
    eventSystem->ProcessTouches({At(0, TouchPhase::Ended, Screen({0, 0}))});
    EXPECT_EQ(img->Tint(), button->colors.selectedColor);  // the press selected it
    // A tap on empty space takes the selection away from the button, which returns its tint to
    // normal.
    Tap({5, 5});
    EXPECT_EQ(img->Tint(), button->colors.normalColor);
    button->interactable = false;
    // No frame is stepped in this test, so OnFrame is called by hand to bring the tint in line
    // with the flag.
    button->OnFrame();
    EXPECT_EQ(img->Tint(), (Color32{50, 50, 50, 128}));
}

}  // namespace
}  // namespace engine::testing
