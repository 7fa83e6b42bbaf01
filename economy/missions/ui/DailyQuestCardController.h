#pragma once
// One card of the quest board: the quest's objective, its progress and prize, and a button
// that travels to the quest's world or, once the quest is finished, collects the prize.

#include <functional>
#include <memory>

#include "economy/missions/DailyQuest.h"
#include "economy/missions/ui/QuestObjectiveView.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "vocabulary/WorldSelectionConfig.h"

namespace vg {

class DailyQuestCardController : public engine::Component {
public:
    // Colours of the finished form's button text.
    static constexpr engine::Color32 CompletedTextColor{138, 0, 186, 255};

    engine::Image* _background = nullptr;
    engine::Color32 _commonBackground{255, 255, 255, 255}, _completedBackground{235, 220, 250, 255};
    engine::Button* _actionButton = nullptr;
    engine::Image* _actionButtonImage = nullptr;
    engine::Color32 _commonButton{90, 190, 110, 255}, _completedButton{250, 200, 60, 255};
    engine::Text* _buttonText = nullptr;
    engine::Slider* _progressSlider = nullptr;
    engine::Text* _progressText = nullptr;
    QuestObjectiveView _objective;

    // The picture of a world's icon name (`WorldSelectionConfig::IconTexture`); the scene installs it.
    std::function<std::shared_ptr<engine::Sprite>(const std::string&)> _worldIcon;
    // Travels to the quest's world; the board installs it.
    std::function<void(const WorldSelectionConfig&)> _travel;

    void Setup(QuestRecord record, std::shared_ptr<WorldSelectionConfig> worldConfig, std::function<void()> onCollect);
    const QuestRecord& Record() const { return _record; }
    bool ShowsFinished() const { return _record && _record->_isCompleted; }

protected:
    void OnDestroy() override;

private:
    QuestRecord _record;
    std::shared_ptr<WorldSelectionConfig> _world;
    std::function<void()> _onCollect;
};

}  // namespace vg
