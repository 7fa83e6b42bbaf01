#pragma once
// Opens the window that asks the player for a store review.

#include "app/navigation/WindowNavigationIntent.h"

namespace vg {

class AskForReviewWindowIntent : public WindowNavigationIntent {
public:
    WindowId Id() const override { return WindowId::AskForReview; }
    WindowType Type() const override { return WindowType::Modal; }
};

}  // namespace vg
