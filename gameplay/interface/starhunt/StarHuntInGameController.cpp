/*
 * Keeps the state of one run: star messages fill and empty the list of remaining stars, the counts
 * feed the slider and the thresholds, and each accepted message restarts the hint delay. The timer
 * starts once the world is built, the countdown window, if there is one, has ended and the edition
 * is known. A run ends by the timer, by the last threshold or when the component is destroyed;
 * _isAlreadyFinished makes these exclude one another, so the attempt is registered at most once.
 */
#include "gameplay/interface/starhunt/StarHuntInGameController.h"

#include <algorithm>
#include <limits>

#include "economy/events/StarHuntEventController.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "gameplay/player/ChangeGameInputStateMessage.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace vg {

namespace {

void SetLayerRecursively(engine::Entity& entity, int layer) {
    entity.layer = layer;
    for (const auto& child : entity.Children()) SetLayerRecursively(*child, layer);
}

}  // namespace

void StarHuntInGameController::OnCreate() {
    // Stars announce themselves while the world is built: none may pass before the start.
    MessageBroadcaster::Instance().Subscribe<StarHuntEventStarCollectedMessage>(this);
}

void StarHuntInGameController::OnStart() {
    if (auto* arrow = _arrow.Get()) {
        arrow->SetParent(_thirdPersonParent.Get(), true);
        arrow->SetActive(false);
    }
    for (auto& star : _progressStars)
        if (star.Get()) star->SetActive(false);
    // Stars may have been announced before this point, so the flags are cleared together with the
    // hidden objects, and UpdateSlider below lights again what the count has already earned.
    _lit.assign(_progressStars.size(), false);
    auto& bus = MessageBroadcaster::Instance();
    bus.Subscribe<WorldCreationFinishedMessage>(this);
    bus.Subscribe<ChangePerspectiveMessage>(this);
    UpdateSlider();
}

void StarHuntInGameController::OnDestroy() {
    MessageBroadcaster::Instance().Unsubscribe<StarHuntEventStarCollectedMessage>(this);
    // Leaving the world before the run ended uses up the attempt with the stars found so far.
    if (!_isAlreadyFinished) {
        _isAlreadyFinished = true;
        if (auto* events = _eventController ? _eventController() : nullptr)
            events->RegisterAttempt(_collectedCoins);
    }
}

void StarHuntInGameController::OnMessageReceived(const WorldCreationFinishedMessage&) {
    if (_openCountdown)
        _openCountdown([this] { SetupTimer(); });
    else
        SetupTimer();
}

void StarHuntInGameController::SetupTimer() {
    // The run can end while the countdown or the wait for the edition is still going on; no timer
    // may start then.
    if (_isAlreadyFinished) return;
    auto* events = _eventController ? _eventController() : nullptr;
    const auto& info = events ? events->CurrentEventInfo() : std::nullopt;
    if (!info) {
        // The edition's answer may still be on its way: the timer starts when it arrives.
        if (!_waitingForEdition) StartRoutine(WaitForEdition(), "StarHuntEdition");
        return;
    }
    if (_startTimer) _startTimer(float(info->TimeInSeconds), [this] { OpenResultWindow(); });
    UpdateSlider();
}

engine::Routine StarHuntInGameController::WaitForEdition() {
    _waitingForEdition = true;
    engine::Log::Warning("[StarHuntInGameController] No star hunt edition yet: the timer waits for it");
    for (;;) {
        co_await engine::NextFrame{};
        auto* events = _eventController ? _eventController() : nullptr;
        if (events && events->CurrentEventInfo()) break;
    }
    _waitingForEdition = false;
    SetupTimer();
}

// One message type carries both events: WasCollected false registers a star, true removes it. With
// 10 stars registered and one collected the text reads 1/10, as the total never falls. A repeated
// registration returns early, so it neither raises the total nor restarts the hint delay.
void StarHuntInGameController::OnMessageReceived(const StarHuntEventStarCollectedMessage& message) {
    if (_isAlreadyFinished) return;
    engine::Entity* star = message.CoinObject.Get();
    auto known = std::find_if(_coinBlocks.begin(), _coinBlocks.end(),
                              [star](const auto& r) { return r.Get() == star; });
    if (!message.WasCollected) {
        if (known != _coinBlocks.end()) return;
        ++_totalCoins;
        _coinBlocks.emplace_back(star);
    } else {
        // A touch of a star that is no longer in the world counts once only.
        if (known == _coinBlocks.end()) return;
        ++_collectedCoins;
        _coinBlocks.erase(known);
    }
    // Refilling _targetTime does two jobs: a running HintCountdown gets longer instead of a second
    // one starting, and a running PointToNearest sees a positive value and ends. A star found with
    // 5 seconds left puts the wait back to 15.
    _targetTime = HintDelaySeconds;
    if (auto* arrow = _arrow.Get()) arrow->SetActive(false);
    if (!_isVpsTimerRunning) StartRoutine(HintCountdown(), "StarHuntHint");
    UpdateSlider();
}

void StarHuntInGameController::UpdateSlider() {
    if (auto* text = _countText.Get())
        text->text = std::to_string(_collectedCoins) + "/" + std::to_string(_totalCoins);
    if (auto* slider = _slider.Get())
        slider->SetNormalizedValue(_totalCoins > 0 ? float(_collectedCoins) / float(_totalCoins) : 0.f);
    auto* events = _eventController ? _eventController() : nullptr;
    if (!events) return;
    const std::vector<int32_t> thresholds = events->ProgressThresholds();
    // A star message can come before OnStart has sized _lit, and _lit[i] below would then be out
    // of range. With thresholds 5, 10 and 20, a count of 12 lights the first two stars.
    _lit.resize(_progressStars.size(), false);
    for (size_t i = 0; i < thresholds.size() && i < _progressStars.size(); ++i) {
        if (_lit[i] || _collectedCoins < thresholds[i]) continue;
        _lit[i] = true;
        if (auto* star = _progressStars[i].Get()) star->SetActive(true);
    }
    // The last threshold ends the run; a ladder without one ends by the timer only.
    if (!thresholds.empty() && _collectedCoins >= thresholds.back() && _collectedCoins > 0)
        OpenResultWindow();
}

void StarHuntInGameController::OpenResultWindow() {
    if (_isAlreadyFinished) return;
    // Raised before the outside calls, so a later end, such as the timer running out behind the
    // score window or OnDestroy, does not register a second attempt.
    _isAlreadyFinished = true;
    MessageBroadcaster::Instance().BroadcastMessage(ChangeGameInputStateMessage(false));
    if (auto* events = _eventController ? _eventController() : nullptr)
        events->RegisterAttempt(_collectedCoins);
    if (_openScoreWindow) _openScoreWindow();
}

engine::Routine StarHuntInGameController::HintCountdown() {
    _isVpsTimerRunning = true;
    while (_targetTime > 0) {
        co_await engine::NextFrame{};
        _targetTime -= engine::Time::DeltaTime();
    }
    _isVpsTimerRunning = false;
    StartRoutine(PointToNearest(), "StarHuntArrow");
}

// Compares squared distances, which gives the same order without a square root: offsets (3, 4, 0)
// and (0, 0, 6) compare as 25 and 36. References that no longer resolve are skipped, and the
// result is null without a player or a remaining star.
engine::Entity* StarHuntInGameController::NearestStar() const {
    engine::Entity* player = _player.Get();
    if (!player) return nullptr;
    const engine::Vector3 from = player->GetTransform().Position();
    engine::Entity* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& ref : _coinBlocks) {
        engine::Entity* star = ref.Get();
        if (!star) continue;
        const engine::Vector3 d = star->GetTransform().Position() - from;
        const float distance = d.x * d.x + d.y * d.y + d.z * d.z;
        if (distance < best) {
            best = distance;
            nearest = star;
        }
    }
    return nearest;
}

// Searches again each frame, so the arrow follows the player's movement and turns when another
// star becomes the nearest.
engine::Routine StarHuntInGameController::PointToNearest() {
    while (_targetTime <= 0 && !_isAlreadyFinished) {
        engine::Entity* arrow = _arrow.Get();
        engine::Entity* target = NearestStar();
        if (arrow) {
            if (target) arrow->GetTransform().LookAt(target->GetTransform().Position());
            arrow->SetActive(target != nullptr);
        }
        co_await engine::NextFrame{};
    }
}

// The message's content is not used: each one flips the view, so the flag is right only if the run
// begins in third person and no change is missed.
void StarHuntInGameController::OnMessageReceived(const ChangePerspectiveMessage&) {
    _isFirstPerson = !_isFirstPerson;
    engine::Entity* arrow = _arrow.Get();
    if (auto* visual = _arrowVisual.Get())
        SetLayerRecursively(*visual, _isFirstPerson ? _arrowHintLayer : _defaultLayer);
    if (arrow) arrow->SetParent(_isFirstPerson ? _firstPersonParent.Get() : _thirdPersonParent.Get(), false);
}

}  // namespace vg
