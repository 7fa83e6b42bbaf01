#pragma once
// Asks whether the player likes the game: yes opens the game's store page, no and later put
// the question off. Each answer closes the window.

#include "app/navigation/WindowController.h"
#include "app/navigation/intents/AskForReviewWindowIntent.h"
#include "engine/ui/Button.h"

namespace vg {

class AskForReviewWindowController : public TypedWindowController<AskForReviewWindowIntent> {
public:
    static constexpr const char* TitleKey = "ReviewPopupTitleKey";
    static constexpr const char* TextKey = "ReviewPopupDescriptionKey";
    static constexpr const char* YesKey = "ReviewPopupYesButtonKey";
    static constexpr const char* NoKey = "ReviewPopupNoButtonKey";
    static constexpr const char* LaterKey = "ReviewPopupLaterButtonKey";

    engine::Ref<engine::Button> _yesButton;
    engine::Ref<engine::Button> _noButton;
    engine::Ref<engine::Button> _laterButton;

    WindowId Id() const override { return WindowId::AskForReview; }
    void Setup(std::shared_ptr<WindowNavigationIntent> intent) override;

private:
    void Answer(void (*answer)());
};

}  // namespace vg
