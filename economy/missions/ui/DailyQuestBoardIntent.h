#pragma once
// Opens the daily quest board; its close callback runs once the board has closed.

#include <functional>
#include <utility>

#include "app/navigation/WindowNavigationIntent.h"

namespace vg {

class DailyQuestBoardIntent : public WindowNavigationIntent {
public:
    explicit DailyQuestBoardIntent(std::function<void()> closeCallback) : CloseCallback(std::move(closeCallback)) {}
    WindowId Id() const override { return WindowId::DailyQuestBoard; }
    WindowType Type() const override { return WindowType::Modal; }

    std::function<void()> CloseCallback;
};

}  // namespace vg
