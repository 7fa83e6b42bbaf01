/*
 * Declares the pieces of the in-world quest panel. A base component holds a quest record, the
 * progress widgets and the status colours, and exposes virtual hooks for setup and status. The
 * closed form takes the base unchanged, while the opened form overrides those hooks and adds
 * widgets for the objective and the prize. A separate component refers to the two forms only as
 * entities, listens for the end of world creation and keeps a handle for an automatic close.
 */
#pragma once
// The quest panel inside a world: today's quest of this world with its progress, in an opened
// form (objective, prize) and a closed form (progress only), and the control that flips them.

#include <memory>

#include "economy/missions/DailyQuest.h"
#include "economy/missions/ui/QuestObjectiveView.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "vocabulary/bus/IMessageSubscriber.h"
#include "vocabulary/messages/WorldCreationFinishedMessage.h"

namespace vg {

class DailyQuestBoardUiInGameBaseController : public engine::Component {
public:
    static constexpr engine::Color32 DoingColor{163, 31, 0, 255};
    static constexpr engine::Color32 CompletedColor{138, 0, 186, 255};

    engine::Slider* _progressSlider = nullptr;
    engine::Text* _progressText = nullptr;
    engine::Image* _boardBackground = nullptr;
    engine::Color32 _commonBackground{255, 255, 255, 230}, _completedBackground{240, 225, 255, 230};
    engine::Image* _sliderBackground = nullptr;
    // What hides when there is no quest to show here: the whole panel (this object when unset).
    engine::Entity* _panelRoot = nullptr;

    // Held by value, so each form has its own copy: a record given to one form does not reach the
    // other.
    QuestRecord QuestData;

    // Empty by default, so a form with nothing to add after setup need not override it.
    virtual void SetupFinished() {}
    virtual void SetStatusCompleted();
    virtual void SetStatusDoing();

    void SetupQuest();
    void RealtimeUpdateQuest(const QuestRecord& record);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void ShowStatus();

    int _preparedListener = 0;
    int _realtimeListener = 0;
};

class DailyQuestClosedBoardUiInGameController : public DailyQuestBoardUiInGameBaseController {};

// These overrides replace the base versions, so the base's status work happens for this form only
// where an override calls the base method itself.
class DailyQuestOpenedBoardUiInGameController : public DailyQuestBoardUiInGameBaseController {
public:
    engine::Image* _boardPanel = nullptr;
    engine::Entity* _iconsHolder = nullptr;
    engine::Entity* _prizeHolder = nullptr;
    engine::Entity* _completedInformation = nullptr;
    engine::Text* _completedText = nullptr;
    QuestObjectiveView _objective;
    // The worlds' pictures, by lower-cased map id.
    std::shared_ptr<const DailyObjectsListConfig> _maps;

    void SetupFinished() override;
    void SetStatusCompleted() override;
    void SetStatusDoing() override;
};

class DailyQuestInGameOpenCloseController : public engine::Component,
                                           public IMessageSubscriber<WorldCreationFinishedMessage> {
public:
    static constexpr float AutoCloseSeconds = 3;

    engine::Entity* _openedBoard = nullptr;
    engine::Entity* _closedBoard = nullptr;
    engine::Button* _openButton = nullptr;
    engine::Button* _closeButton = nullptr;

    void OpenBoard(bool openedByUser);
    void CloseBoard(bool closedByUser);
    void RealtimeUpdateQuest(const QuestRecord& record);
    void OnMessageReceived(const WorldCreationFinishedMessage& message) override;
    // Read from the entity's own active flag rather than from a separate bool, so the two cannot
    // disagree; false when no opened board is set.
    bool IsOpened() const { return _openedBoard && _openedBoard->ActiveSelf(); }
    bool AutoClosePending() const { return _autoClose.IsRunning(); }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void StartAutoClose();

    engine::RoutineHandle _autoClose;
    int _realtimeListener = 0;
    int _openClick = 0, _closeClick = 0;
    bool _subscribed = false;
};

}  // namespace vg
