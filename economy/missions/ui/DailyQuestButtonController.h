#pragma once
// The quest button: opens the quest board, and shows its badge while a quest the board can
// show waits to be finished or collected.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "vocabulary/WorldSelectionConfig.h"

namespace vg {

class DailyQuestButtonController : public engine::Component {
public:
    engine::Button* _button = nullptr;
    engine::Entity* _badge = nullptr;
    // The worlds the board knows; quests of other worlds have no card, so they light no badge.
    std::vector<std::shared_ptr<WorldSelectionConfig>> _worldConfigs;

    void DailyQuestEnabled();
    void OpenDailyBoard();
    bool BadgeShown() const { return _badge && _badge->ActiveSelf(); }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    int _preparedListener = 0;
    int _click = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vg
