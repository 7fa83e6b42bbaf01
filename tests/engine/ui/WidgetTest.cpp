/*
 * Drives toggles, sliders, input fields and scroll views with simulated fingers and checks their
 * values, their visuals and the events they raise. Tap and Drag turn screen points into a press,
 * moves and a lift, each sent to the event system as a separate frame. A widget's links to its
 * graphics, text or content are set by hand before the first touch, since the widgets update those
 * objects as their value changes. The scroll tests also step the runtime where movement or change
 * events depend on time passing.
 */
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTestFixture.h"

namespace engine::testing {
namespace {

Touch At(int id, TouchPhase phase, Vector2 p) {
    return Touch{id, phase, p, {0, 0}};
}

class WidgetTest : public UiFixture {
protected:
    void Tap(Vector2 p) {
        eventSystem->ProcessTouches({At(0, TouchPhase::Began, p)});
        eventSystem->ProcessTouches({At(0, TouchPhase::Ended, p)});
    }
    // The path needs at least one point, because the press uses the first and the lift the last.
    // The lift repeats the final position, so it adds no movement of its own.
    void Drag(std::vector<Vector2> path) {
        eventSystem->ProcessTouches({At(0, TouchPhase::Began, path.front())});
        for (size_t i = 1; i < path.size(); ++i)
            eventSystem->ProcessTouches({At(0, TouchPhase::Moved, path[i])});
        eventSystem->ProcessTouches({At(0, TouchPhase::Ended, path.back())});
    }
};

TEST_F(WidgetTest, ToggleGroupKeepsExactlyOneOn) {
    auto* group = Entity::Create("group", canvasEntity)->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<int> changes(3, 0);
    for (int i = 0; i < 3; ++i) {
        Image* img =
            AddImage("t" + std::to_string(i), nullptr, {-150.0f + 150.0f * static_cast<float>(i), 0});
        auto* t = img->GetEntity().AddComponent<Toggle>();
        t->SetGroup(group);
        // The index is captured by value because it changes with the loop. The vector is captured
        // by reference and already has its three entries.
        t->onValueChanged.AddListener([&changes, i](bool) { ++changes[static_cast<size_t>(i)]; });
        toggles.push_back(t);
    }
    // No toggle is on yet and the group does not allow that, so this call turns on the first one.
    group->EnsureValidState();
    EXPECT_TRUE(toggles[0]->IsOn());
    Tap(Screen({150, 0}));
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_EQ(group->ActiveToggles().size(), 1u);
    Tap(Screen({150, 0}));  // the only one on cannot be switched off
    EXPECT_TRUE(toggles[2]->IsOn());
    group->allowSwitchOff = true;
    Tap(Screen({150, 0}));
    EXPECT_FALSE(group->AnyTogglesOn());
    // Toggle 2 changed twice, on at the first tap and off at the last. The refused tap in between
    // must not raise an event.
    EXPECT_EQ(changes[2], 2);
}

TEST_F(WidgetTest, ToggleShowsItsCheckMarkOnlyWhileOn) {
    Image* box = AddImage("box", nullptr);
    Image* check = AddImage("check", &box->GetEntity(), {0, 0}, {20, 20});
    auto* t = box->GetEntity().AddComponent<Toggle>();
    // The graphic is linked before the value is set, so that the change to on has a check mark to
    // show.
    t->graphic = check;
    t->SetIsOn(true);
    EXPECT_EQ(check->AlphaFactor(), 1);
    // The check mark is a child of the box and lies under this point as well; the toggle on the
    // box must still get the click.
    Tap(Screen({0, 0}));
    EXPECT_FALSE(t->IsOn());
    EXPECT_EQ(check->AlphaFactor(), 0);
}

TEST_F(WidgetTest, SliderFollowsPressAndDrag) {
    Image* bg = AddImage("slider", nullptr, {0, 0}, {200, 20});
    auto* slider = bg->GetEntity().AddComponent<Slider>();
    // The fill area is stretched over the whole slider, so the anchors of the fill inside it can
    // be read as fractions of the slider's length.
    auto& fillArea = Rect("fill area", &bg->GetEntity());
    fillArea.anchorMin = {0, 0};
    fillArea.anchorMax = {1, 1};
    fillArea.sizeDelta = {0, 0};
    auto& fill = Rect("fill", &fillArea.GetEntity());
    slider->fillRect = &fill;
    slider->minValue = 0;
    slider->maxValue = 10;
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    // The slider runs from -100 to 100 around the centre. The press at -50 is a quarter along,
    // giving 2.5, and the last point at 500 is far beyond the end and is held at the maximum.
    Drag({Screen({-50, 0}), Screen({-20, 0}), Screen({50, 0}), Screen({500, 0})});
    EXPECT_FLOAT_EQ(slider->Value(), 10);  // dragged past the end
    ASSERT_GE(heard.size(), 3u);
    EXPECT_FLOAT_EQ(heard[0], 2.5f);  // the press at a quarter
    EXPECT_FLOAT_EQ(fill.anchorMax.x, 1);

    slider->wholeNumbers = true;
    Tap(Screen({-33, 0}));
    EXPECT_FLOAT_EQ(slider->Value(), 3);  // 3.35 rounded
    // The fill follows the rounded value, 3 of 10, and not the finger's 0.335.
    EXPECT_NEAR(fill.anchorMax.x, 0.3f, 1e-6);

    slider->direction = Slider::Direction::RightToLeft;
    Tap(Screen({50, 0}));
    EXPECT_FLOAT_EQ(slider->Value(), 3);  // a quarter from the right: 2.5, rounded away from zero
}

TEST_F(WidgetTest, InputFieldFocusTextLimitAndKeyboard) {
    Image* bg = AddImage("field", nullptr, {0, 0}, {200, 40});
    auto& label = Rect("text", &bg->GetEntity(), {0, 0}, {200, 40});
    auto* text = label.GetEntity().AddComponent<Text>();
    // Label and placeholder cover the whole field. With raycasts off, taps go to the background
    // image, whose entity carries the InputField.
    text->raycastTarget = false;
    auto& ph = Rect("placeholder", &bg->GetEntity(), {0, 0}, {200, 40});
    auto* placeholder = ph.GetEntity().AddComponent<Text>();
    placeholder->raycastTarget = false;
    auto* field = bg->GetEntity().AddComponent<InputField>();
    field->textComponent = text;
    field->placeholder = placeholder;
    field->characterLimit = 4;
    std::vector<std::string> changed, ended;
    field->onValueChanged.AddListener([&](const std::string& s) { changed.push_back(s); });
    field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });
    std::vector<bool> keyboard;
    // The hook is shared by all input fields and not tied to this one, so it records when any of
    // them opens or closes the keyboard.
    InputField::SetSoftKeyboardHook([&](InputField&, bool open) { keyboard.push_back(open); });

    InputField::SendTextToFocused("no");  // nothing focused yet
    EXPECT_EQ(field->GetText(), "");
    Tap(Screen({0, 0}));
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(eventSystem->CurrentSelected(), &bg->GetEntity());
    // The limit counts characters, not bytes: the accented letter takes two bytes but one place,
    // so the o and the line break no longer fit.
    InputField::SendTextToFocused("h\xC3\xA9llo\n");
    EXPECT_EQ(field->GetText(), "h\xC3\xA9ll");  // four characters, five bytes
    EXPECT_EQ(text->text, "h\xC3\xA9ll");
    EXPECT_EQ(placeholder->AlphaFactor(), 0);
    field->Backspace();
    // Backspace removes one whole character from the end.
    EXPECT_EQ(field->GetText(), "h\xC3\xA9l");
    Tap({10, 10});  // elsewhere: the edit ends
    EXPECT_FALSE(field->IsFocused());
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], "h\xC3\xA9l");
    EXPECT_EQ(keyboard, (std::vector<bool>{true, false}));
    // One event came from the text sent and one from the backspace; five accepted bytes do not
    // mean five events.
    EXPECT_EQ(changed.size(), 2u);
    field->SetText("");
    EXPECT_EQ(placeholder->AlphaFactor(), 1);
    // The hook outlasts the field and its lambda refers to the local keyboard vector, so it is
    // removed while that vector still exists.
    InputField::SetSoftKeyboardHook(nullptr);
}

class ScrollRectTest : public WidgetTest {
protected:
    // The content is 1000 high in a 200 high view and hangs from the view's top edge. Its anchored
    // y is therefore the distance scrolled, from 0 at the top to 1000 - 200 = 800 at the bottom.
    // Inertia is off so that a drag leaves an exact position. The base SetUp runs first because it
    // makes the canvas that the view is placed under.
    void SetUp() override {
        WidgetTest::SetUp();
        Image* view = AddImage("view", nullptr, {0, 0}, {200, 200});
        view->GetEntity().AddComponent<RectMask2D>();
        content = &Rect("content", &view->GetEntity());
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 1000};
        content->SetAnchoredPosition({0, 0});
        scroll = view->GetEntity().AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->movementType = ScrollRect::MovementType::Clamped;
        scroll->inertia = false;
    }
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, ClampedDragStopsAtTheEnds) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    Drag({Screen({0, 0}), Screen({0, 20}), Screen({0, 90})});
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 90);
    // Normalized position runs the other way, 1 at the top and 0 at the bottom: after 90 units it
    // is 1 - 90 / 800 = 0.8875.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1 - 90.0f / 800.0f, 1e-5);
    // Drags add up, so this one starts with the content at 90. It begins inside the view and ends
    // far outside, and the view keeps following the finger up to the limit of 800.
    Drag({Screen({0, -90}), Screen({0, -60}), Screen({0, 2000})});
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 800);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
    Drag({Screen({0, 90}), Screen({0, 60}), Screen({0, -2000})});
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 0);
}

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContentAndReportsChanges) {
    std::vector<Vector2> heard;
    scroll->onValueChanged.AddListener([&](Vector2 v) { heard.push_back(v); });
    // An idle frame first: the single event expected below shows that it reports nothing.
    rt.Step(1 / 60.f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    // A quarter from the bottom is three quarters down the range: (1 - 0.25) x 800 = 600.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 600);
    // The change is reported by the frame step, so the listener is checked only after one has run.
    rt.Step(1 / 60.f);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FLOAT_EQ(heard[0].y, 0.25f);
}

TEST_F(ScrollRectTest, InertiaCarriesOnAndSlowsDown) {
    scroll->inertia = true;
    // At 500 units a second two steps of 0.1 cover at most 100 units, well short of the limit at
    // 800, so the smaller second step comes from slowing down and not from clamping.
    scroll->SetVelocity({0, 500});
    rt.Step(0.1f);
    float y1 = content->AnchoredPosition().y;
    rt.Step(0.1f);
    float y2 = content->AnchoredPosition().y;
    EXPECT_GT(y1, 0);
    EXPECT_GT(y2 - y1, 0);
    EXPECT_LT(y2 - y1, y1);
}

TEST_F(ScrollRectTest, ElasticContentSpringsBack) {
    scroll->movementType = ScrollRect::MovementType::Elastic;
    content->SetAnchoredPosition({0, -100});  // pulled below its top
    // Sixty steps make one second, in which the spring must bring the content back to within half
    // a unit of its top.
    for (int i = 0; i < 60; ++i) rt.Step(1 / 60.f);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5f);
}

TEST_F(ScrollRectTest, ContentIsClippedToTheViewPort) {
    AddImage("row", &content->GetEntity(), {0, -50}, {100, 100});
    AddImage("outside", nullptr, {300, 0}, {10, 10});
    UiDrawList list;
    UiSystem::BuildDrawList(list, 800, 600);
    // The commands come in drawing order: the view's image, the row inside the masked view, then
    // the image beside it, which has no mask above it.
    ASSERT_EQ(list.commands.size(), 3u);
    EXPECT_TRUE(list.commands[1].clip);
    EXPECT_FALSE(list.commands[2].clip);
    // The clip rectangle is the view in screen units, as x, y, width and height: 200 x 200 around
    // (400, 300) starts at (300, 200).
    EXPECT_EQ(list.commands[1].clipRect, Vector4(300, 200, 200, 200));
}

}  // namespace
}  // namespace engine::testing
