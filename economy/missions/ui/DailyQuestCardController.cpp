/*
 * Fills one quest card from its record and wires its single button. Whether the quest is completed
 * when Setup runs decides colours, texts and the button's action: collecting through the board's
 * callback, or travelling to the quest's world. Later progress appears once Setup runs again.
 */
#include "economy/missions/ui/DailyQuestCardController.h"

#include <algorithm>
#include <cctype>

#include "economy/missions/ui/MissionPopups.h"
#include "engine/core/Entity.h"
#include "services/events/GameEvents.h"

namespace vg {

namespace {

// Lets the card leave out a text field.
void Set(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

}  // namespace

// The record must not be null, as it is read at once. The world may be: the card then shows no
// world icon and its travel button does nothing.
void DailyQuestCardController::Setup(QuestRecord record, std::shared_ptr<WorldSelectionConfig> worldConfig,
                                     std::function<void()> onCollect) {
    _record = std::move(record);
    _world = std::move(worldConfig);
    _onCollect = std::move(onCollect);
    const DailyQuest& quest = _record->_questInfo;
    const bool finished = _record->_isCompleted;
    if (_background) _background->color = finished ? _completedBackground : _commonBackground;
    if (_actionButtonImage) _actionButtonImage->color = finished ? _completedButton : _commonButton;
    if (_buttonText) {
        _buttonText->text = MissionPopups::Text(finished ? "QuestPopupButtonDoneKey " : "QuestPopupButtonDoKey ");
        _buttonText->color = finished ? CompletedTextColor : engine::Color32{255, 255, 255, 255};
    }
    // At least 1, so a quest without a quantity does not divide by zero. Progress 3 of 4 fills the
    // bar to 0.75, and 7 of 5 is cut to 1; the text still shows the stored numbers.
    const float quantity = static_cast<float>(std::max(1, quest._actionQuantity));
    if (_progressSlider)
        _progressSlider->SetNormalizedValue(finished ? 1.f : std::min(1.f, static_cast<float>(_record->_actionProgress) / quantity));
    Set(_progressText, finished ? MissionPopups::Text("QuestPopupBarStatusKey ")
                                : std::to_string(_record->_actionProgress) + "/" + std::to_string(quest._actionQuantity));
    _objective.Show(quest, quest._target._id, _world && _worldIcon ? _worldIcon(_world->IconTexture) : nullptr);
    if (_actionButton) {
        // The same button serves both forms, so the earlier listener has to go; otherwise a card
        // set up again as finished would travel and collect on one click.
        _actionButton->onClick.RemoveAllListeners();
        if (finished) {
            _actionButton->onClick.AddListener([this] {
                if (_onCollect) _onCollect();
            });
        } else {
            _actionButton->onClick.AddListener([this] {
                if (!_world) return;
                DailyQuestGoToMapAnalyticsEvent(_world->LevelName).Send();
                // `_travel` is read at the click, so it may be installed after Setup.
                if (_travel) _travel(*_world);
            });
        }
    }
}

void DailyQuestCardController::OnDestroy() {
    if (_actionButton) _actionButton->onClick.RemoveAllListeners();
}

}  // namespace vg
