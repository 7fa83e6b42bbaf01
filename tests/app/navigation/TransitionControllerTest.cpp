// The scene transition screen: its state table, fades, pictures and the skipped fade-out.

#include <gtest/gtest.h>

#include "app/windows/TransitionController.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/render/Texture2D.h"

namespace vg {
namespace {

using State = TransitionController::State;

// Builds a transition screen by hand, with a canvas, an image and one known picture, and steps the
// runtime at a fixed 60 frames a second. Fades are started as routines on the controller, and each
// is given a continuation that writes a word to a shared log, so the tests can tell when a fade
// has handed over as well as what the image and the state show.
class TransitionScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // A static flag shared by all controllers, so it is cleared both before and after each
        // test.
        TransitionController::SkipFadeout = false;
        engine::Entity* root = engine::Entity::Create("Transition");
        engine::Entity* canvasEntity = engine::Entity::Create("Canvas", root);
        canvas = canvasEntity->AddComponent<engine::Canvas>();
        image = engine::Entity::Create("Image", canvasEntity)->AddComponent<engine::Image>();
        image->color = {255, 255, 255, 0};
        // Starts inactive so that a test can see the fade-in switch it on.
        canvasEntity->SetActive(false);
        controller = root->AddComponent<TransitionController>();
        controller->_canvas = canvas;
        controller->_transitionImage = image;
        castle = engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2));
        controller->_background._data.push_back({"Castle", castle});
    }
    void TearDown() override { TransitionController::SkipFadeout = false; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Step(1 / 60.f);
    }
    // Keeps the bare pointer, so the text must outlive the continuation; the tests pass string
    // literals.
    TransitionController::Continuation Note(const char* what) {
        return [this, what]() { return Record(&log, what); };
    }
    static engine::Routine Record(std::vector<std::string>* log, const char* what) {
        log->push_back(what);
        co_return;
    }
    engine::RoutineHandle In(const char* scene) {
        return controller->StartRoutine(controller->FadeIn(Note("in"), scene));
    }
    engine::RoutineHandle Out() { return controller->StartRoutine(controller->FadeOut(Note("out"))); }

    engine::Runtime rt;
    engine::Canvas* canvas = nullptr;
    engine::Image* image = nullptr;
    TransitionController* controller = nullptr;
    std::shared_ptr<engine::Sprite> castle;
    std::vector<std::string> log;
};

TEST_F(TransitionScreen, RunsOneCycleWithItsContinuations) {
    In("Castle");
    // Checked without stepping a frame: starting the routine already runs the fade-in up to its
    // first wait.
    EXPECT_TRUE(canvas->GetEntity().ActiveSelf());
    EXPECT_EQ(image->sprite, castle);
    EXPECT_EQ(controller->CurrentState(), State::FadeIn);
    // Twelve frames are 0.2 s, enough for the image to become opaque.
    Frames(12);
    EXPECT_EQ(image->color.a, 255);
    EXPECT_EQ(log, (std::vector<std::string>{"in"}));
    EXPECT_EQ(controller->CurrentState(), State::FadeIn) << "TransitionOn is never entered";
    Out();
    // Five frames are about 0.08 s, so the image is caught partway; the twelve after that take it
    // past the end.
    Frames(5);
    EXPECT_GT(image->color.a, 0);
    EXPECT_LT(image->color.a, 255);
    Frames(12);
    EXPECT_EQ(log, (std::vector<std::string>{"in", "out"}));
    EXPECT_EQ(controller->CurrentState(), State::Idle);
    EXPECT_FALSE(canvas->GetEntity().ActiveSelf());
    EXPECT_EQ(image->color.a, 0);
}

TEST_F(TransitionScreen, RefusedRequestsChangeNothing) {
    // Refused by the state: neither the continuation nor a state change follows.
    auto out = Out();  // fade-out while idle
    Frames(2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(controller->CurrentState(), State::Idle);
    In("Meadow");  // no picture for it: the image keeps its own
    // The image never had a picture in this test, so keeping its own means it stays null.
    EXPECT_EQ(image->sprite, nullptr);
    Frames(12);
    In("Castle");  // a second fade-in mid-cycle only swaps the picture and the continuation
    EXPECT_EQ(image->sprite, castle);
    EXPECT_EQ(controller->CurrentState(), State::FadeIn);
    Frames(3);
    // The one entry comes from the first fade-in; three frames after the second request its
    // continuation has not run.
    EXPECT_EQ(log, (std::vector<std::string>{"in"}));
}

TEST_F(TransitionScreen, SkippedFadeOutKeepsTheCoverUp) {
    In("Castle");
    Frames(12);
    TransitionController::SkipFadeout = true;
    Out();
    EXPECT_EQ(controller->CurrentState(), State::Idle) << "no fade";
    Frames(1);  // the return to Idle waits one frame, then the continuation runs
    EXPECT_EQ(log, (std::vector<std::string>{"in", "out"}));
    // The flag serves one fade-out and is cleared by it, so the next one fades normally unless it
    // is set again.
    EXPECT_FALSE(TransitionController::SkipFadeout);
    // The canvas stays active and opaque even though the state is Idle, so Idle alone does not
    // mean that the screen is uncovered.
    EXPECT_TRUE(canvas->GetEntity().ActiveSelf());
    EXPECT_EQ(image->color.a, 255);
    // The next fade-in starts from the cover's alpha: no flash down to zero.
    In("Castle");
    Frames(1);
    EXPECT_EQ(image->color.a, 255);
}

}  // namespace
}  // namespace vg
