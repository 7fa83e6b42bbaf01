#pragma once
// Shows its place on the scene stack and offers every kind of navigation by hand.

#include "app/navigation/SceneController.h"
#include "app/navigation/testviews/TestSceneIntent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace vg {

class TestSceneController : public SceneController<TestSceneIntent> {
public:
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Button> _nextButton;
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Button> _openWindowButton;

    void OnStart() override;
    // Counted for the tester, beside the stack position.
    void OnGainFocus() override { ++FocusGained; }
    void OnLostFocus() override { ++FocusLost; }
    int FocusGained = 0;
    int FocusLost = 0;

    void OnNext();
    void OnBack();
    void OnOpenWindow();
};

}  // namespace vg
