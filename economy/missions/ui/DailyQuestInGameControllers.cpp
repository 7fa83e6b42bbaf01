/*
 * Runs the in-game quest panels for the current world. The base controller picks today's quest
 * when the daily quests are prepared and redraws its status on realtime progress, while the opened
 * board adds the objective, the prize and the completed message. A separate controller switches
 * between the opened and closed boards: it opens at start, closes itself some time after the world
 * is created, and opens again when a quest is completed.
 */
#include "economy/missions/ui/DailyQuestInGameControllers.h"

#include <algorithm>
#include <cctype>

#include "economy/missions/BaseQuestControl.h"
#include "economy/missions/MissionControl.h"
#include "economy/missions/ui/MissionPopups.h"
#include "engine/core/Entity.h"
#include "services/events/GameEvents.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "world/controller/VoxelWorldController.h"

namespace vg {

namespace {

// An installed hook takes precedence over the world controller's id.
std::string WorldId() {
    auto& hook = BaseQuestControl::CurrentWorldId();
    return hook ? hook() : VoxelWorldController::WorldId();
}

void Set(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

// Passes false because the timer closes the board and not the player, so no analytics event is
// sent.
engine::Routine CloseLater(DailyQuestInGameOpenCloseController* self, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    self->CloseBoard(false);
}

}  // namespace

// The two listeners share the work: preparation chooses the quest anew, while realtime progress
// redraws the chosen one.
void DailyQuestBoardUiInGameBaseController::OnStart() {
    if (auto* quests = MissionControl::Quests()) {
        _preparedListener = quests->AddDailyIsPreparedListener([this] { SetupQuest(); });
        _realtimeListener = quests->AddDailyRealtimeQuestListener([this](const QuestRecord& r) { RealtimeUpdateQuest(r); });
    }
}

void DailyQuestBoardUiInGameBaseController::OnDestroy() {
    if (auto* quests = MissionControl::Quests()) {
        if (_preparedListener) quests->RemoveIsPreparedListener(_preparedListener);
        if (_realtimeListener) quests->RemoveRealtimeQuestListener(_realtimeListener);
    }
}

// Takes the first quest whose world matches, ignoring case, and whose date falls on today's day
// number; quests stored for other days are passed over.
void DailyQuestBoardUiInGameBaseController::SetupQuest() {
    auto* quests = MissionControl::Quests();
    if (!quests) return;
    const std::string world = LowerCase(WorldId());
    const int64_t today = MissionDates::Day(MissionDates::Now());
    for (const QuestRecord& r : quests->GetCurrentQuestsAvailable())
        if (LowerCase(r->_questInfo._mapId) == world && MissionDates::Day(r->_questInfo.Date()) == today) {
            QuestData = r;
            break;
        }
    // Interact quests have no panel. Without a separate `_panelRoot` the controller's own entity
    // is hidden.
    if (!QuestData || QuestData->_questInfo._actionType == ActionTypeEnum::Interact) {
        (_panelRoot ? *_panelRoot : GetEntity()).SetActive(false);
        return;
    }
    // A quest of this world for today: the panel shows (as the in-game interface shows it).
    if (_panelRoot && !_panelRoot->ActiveSelf()) _panelRoot->SetActive(true);
    ShowStatus();
    SetupFinished();
}

void DailyQuestBoardUiInGameBaseController::RealtimeUpdateQuest(const QuestRecord& record) {
    // Compared by quest id, so another quest's progress does not redraw this panel. The objective
    // stays the same during a quest, so just the status is refreshed.
    if (QuestData && record && record->_questInfo._id == QuestData->_questInfo._id) ShowStatus();
}

// Needs a chosen quest in QuestData; both callers check it first. The quantity is raised to at
// least 1 for the division, and progress is capped: 2 of 8 gives 0.25, 9 of 8 gives 1.
void DailyQuestBoardUiInGameBaseController::ShowStatus() {
    const bool done = QuestData->_isCompleted;
    const float quantity = static_cast<float>(std::max(1, QuestData->_questInfo._actionQuantity));
    if (_progressSlider)
        _progressSlider->SetNormalizedValue(done ? 1.f : std::min(1.f, static_cast<float>(QuestData->_actionProgress) / quantity));
    Set(_progressText, done ? MissionPopups::Text("QuestPopupBarStatusKey ")
                            : std::to_string(QuestData->_actionProgress) + "/" +
                                  std::to_string(QuestData->_questInfo._actionQuantity));
    done ? SetStatusCompleted() : SetStatusDoing();
}

void DailyQuestBoardUiInGameBaseController::SetStatusCompleted() {
    if (_boardBackground) _boardBackground->color = _completedBackground;
    if (_sliderBackground) _sliderBackground->color = CompletedColor;
}

void DailyQuestBoardUiInGameBaseController::SetStatusDoing() {
    if (_boardBackground) _boardBackground->color = _commonBackground;
    if (_sliderBackground) _sliderBackground->color = DoingColor;
}

// GetSprite lowers its entries' ids but not the id it is given, so the map id is lowered here.
void DailyQuestOpenedBoardUiInGameController::SetupFinished() {
    const DailyQuest& quest = QuestData->_questInfo;
    _objective.Show(quest, LowerCase(quest._target._id), _maps ? _maps->GetSprite(LowerCase(quest._mapId)) : nullptr);
}

// Sets the reverse of each switch in SetStatusCompleted, so a panel that showed a finished quest
// can return to one in progress. Anything added to one needs its counterpart in the other.
void DailyQuestOpenedBoardUiInGameController::SetStatusDoing() {
    DailyQuestBoardUiInGameBaseController::SetStatusDoing();
    if (_boardPanel) _boardPanel->color = DoingColor;
    if (_iconsHolder) _iconsHolder->SetActive(true);
    if (_prizeHolder) _prizeHolder->SetActive(true);
    if (_completedInformation) _completedInformation->SetActive(false);
}

void DailyQuestOpenedBoardUiInGameController::SetStatusCompleted() {
    DailyQuestBoardUiInGameBaseController::SetStatusCompleted();
    if (_boardPanel) _boardPanel->color = CompletedColor;
    Set(_completedText, MissionPopups::Text("QuestIngameCompletedKey "));
    if (_iconsHolder) _iconsHolder->SetActive(false);
    if (_prizeHolder) _prizeHolder->SetActive(false);
    if (_completedInformation) _completedInformation->SetActive(true);
}

// The board opens at once, but its closing timer waits for the message that the world has been
// created, so loading time does not use up the time it is shown.
void DailyQuestInGameOpenCloseController::OnStart() {
    MessageBroadcaster::Instance().Subscribe<WorldCreationFinishedMessage>(this);
    _subscribed = true;
    if (_openButton) _openClick = _openButton->onClick.AddListener([this] { OpenBoard(true); });
    if (_closeButton) _closeClick = _closeButton->onClick.AddListener([this] { CloseBoard(true); });
    if (auto* quests = MissionControl::Quests())
        _realtimeListener = quests->AddDailyRealtimeQuestListener([this](const QuestRecord& r) { RealtimeUpdateQuest(r); });
    OpenBoard(false);
}

// `openedByUser` just decides whether the event is sent. A closing timer already running is left
// to run.
void DailyQuestInGameOpenCloseController::OpenBoard(bool openedByUser) {
    if (openedByUser) DailyQuestInGameBoardOpenAnalyticsEvent(true).Send();
    if (_closedBoard) _closedBoard->SetActive(false);
    if (_openedBoard) _openedBoard->SetActive(true);
}

void DailyQuestInGameOpenCloseController::CloseBoard(bool closedByUser) {
    // A pending timer is stopped on closing, otherwise it would later close a board the player had
    // opened again in the meantime.
    if (_autoClose.IsRunning()) StopRoutine(_autoClose);
    _autoClose = {};
    if (closedByUser) DailyQuestInGameBoardOpenAnalyticsEvent(false).Send();
    if (_closedBoard) _closedBoard->SetActive(true);
    if (_openedBoard) _openedBoard->SetActive(false);
}

// Keeps a single timer: a running one is replaced, so the full AutoCloseSeconds count from the
// latest call. Nothing starts while the entity is inactive in the hierarchy.
void DailyQuestInGameOpenCloseController::StartAutoClose() {
    if (!GetEntity().ActiveInHierarchy()) return;
    if (_autoClose.IsRunning()) StopRoutine(_autoClose);
    _autoClose = StartRoutine(CloseLater(this, AutoCloseSeconds), "QuestPanelAutoClose");
}

void DailyQuestInGameOpenCloseController::OnMessageReceived(const WorldCreationFinishedMessage&) { StartAutoClose(); }

// Progress short of completion is ignored. On completion a running timer is not restarted: with 3
// seconds left on it, the board closes after those 3 seconds.
void DailyQuestInGameOpenCloseController::RealtimeUpdateQuest(const QuestRecord& record) {
    if (!record || !record->_isCompleted) return;
    OpenBoard(false);
    if (!_autoClose.IsRunning()) StartAutoClose();
}

void DailyQuestInGameOpenCloseController::OnDestroy() {
    // `_subscribed` is set in OnStart, so a component destroyed before starting does not
    // unsubscribe; listener ids of 0 are skipped for the same reason.
    if (_subscribed) MessageBroadcaster::Instance().Unsubscribe<WorldCreationFinishedMessage>(this);
    if (_openButton && _openClick) _openButton->onClick.RemoveListener(_openClick);
    if (_closeButton && _closeClick) _closeButton->onClick.RemoveListener(_closeClick);
    if (auto* quests = MissionControl::Quests(); quests && _realtimeListener) quests->RemoveRealtimeQuestListener(_realtimeListener);
}

}  // namespace vg
