#pragma once
// The star hunt run in the event world's interface: counts the stars, lights up to three
// progress stars, runs the attempt's timer, points a hint arrow at the nearest remaining star
// when the player has found none for a while, and ends the run with the score window.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gameplay/player/ChangePerspectiveMessage.h"
#include "gameplay/starhunt/StarHuntEventStarCollectedMessage.h"
#include "vocabulary/bus/IMessageSubscriber.h"
#include "vocabulary/messages/WorldCreationFinishedMessage.h"

namespace vg {

class StarHuntEventController;

class StarHuntInGameController : public engine::Component,
                                 public IMessageSubscriber<StarHuntEventStarCollectedMessage>,
                                 public IMessageSubscriber<WorldCreationFinishedMessage>,
                                 public IMessageSubscriber<ChangePerspectiveMessage> {
public:
    static constexpr float HintDelaySeconds = 15;
    static constexpr const char* ArrowHintLayerName = "ArrowHint";
    static constexpr const char* DefaultLayerName = "Default";

    // Configured.
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Text> _countText;
    engine::Ref<engine::Entity> _arrow;
    engine::Ref<engine::Entity> _player;
    engine::Ref<engine::Entity> _firstPersonParent;
    engine::Ref<engine::Entity> _thirdPersonParent;
    std::vector<engine::Ref<engine::Entity>> _progressStars;  // three
    engine::Ref<engine::Entity> _arrowVisual;
    int _arrowHintLayer = 0;
    int _defaultLayer = 0;
    // The edition being played (the events control's controller).
    std::function<StarHuntEventController*()> _eventController;
    // Shows the run's timer: (seconds, finish action). Counts the frame time.
    std::function<void(float, std::function<void()>)> _startTimer;
    // Opens the countdown window, whose end action is given; the score window (in game).
    std::function<void(std::function<void()>)> _openCountdown;
    std::function<void()> _openScoreWindow;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void OnMessageReceived(const StarHuntEventStarCollectedMessage& message) override;
    void OnMessageReceived(const WorldCreationFinishedMessage& message) override;
    void OnMessageReceived(const ChangePerspectiveMessage& message) override;

    void SetupTimer();
    void UpdateSlider();
    void OpenResultWindow();

    int CollectedCoins() const { return _collectedCoins; }
    int TotalCoins() const { return _totalCoins; }
    bool IsAlreadyFinished() const { return _isAlreadyFinished; }
    bool IsFirstPerson() const { return _isFirstPerson; }
    const std::vector<engine::Ref<engine::Entity>>& RemainingStars() const { return _coinBlocks; }
    // The remaining star the arrow points at, or null.
    engine::Entity* NearestStar() const;

private:
    engine::Routine HintCountdown();
    engine::Routine PointToNearest();
    engine::Routine WaitForEdition();

    int _collectedCoins = 0;
    int _totalCoins = 0;
    float _targetTime = HintDelaySeconds;
    bool _isVpsTimerRunning = false;
    bool _isFirstPerson = false;
    std::vector<engine::Ref<engine::Entity>> _coinBlocks;
    bool _isAlreadyFinished = false;
    bool _waitingForEdition = false;
    std::vector<bool> _lit;
};

}  // namespace vg
