#pragma once
// The star hunt's windows: the start of a run, its score, and the leave confirmation inside
// the event world (the countdown has its own intent in the shell).

#include <memory>
#include <utility>

#include "app/navigation/WindowNavigationIntent.h"
#include "vocabulary/WorldSelectionConfig.h"

namespace vg {

enum class StarHuntScoreWindowTrigger { InGame = 0, WorldSelection = 1 };

class InGameEventBackConfirmationWindowIntent : public WindowNavigationIntent {
public:
    WindowId Id() const override { return WindowId::InGameEventBackConfirmation; }
    WindowType Type() const override { return WindowType::Modal; }
};

class StarHuntScoreWindowIntent : public WindowNavigationIntent {
public:
    explicit StarHuntScoreWindowIntent(StarHuntScoreWindowTrigger trigger) : WindowTrigger(trigger) {}
    WindowId Id() const override { return WindowId::StarHuntScoreWindow; }
    WindowType Type() const override { return WindowType::Modal; }
    StarHuntScoreWindowTrigger WindowTrigger;
};

class InitStarHuntEventWindowIntent : public WindowNavigationIntent {
public:
    explicit InitStarHuntEventWindowIntent(std::shared_ptr<WorldSelectionConfig> config)
        : EventMapConfig(std::move(config)) {}
    WindowId Id() const override { return WindowId::InitStarHuntEventWindow; }
    WindowType Type() const override { return WindowType::Modal; }
    std::shared_ptr<WorldSelectionConfig> EventMapConfig;
};

}  // namespace vg
