#pragma once
// What every NPC behaviour of either family has: its duration range, the last trigger it fired,
// the NPC's own random source and its one timer routine. A disabled behaviour's timer is
// stopped, so a timer never reports a behaviour that is no longer current.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/SeededRandom.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace vg {

class NpcBehaviourCore : public engine::Component {
public:
    float _minDuration = 1;
    float _maxDuration = 3;
    std::string _stateCurrentAnimation;

    // The NPC's random source (set by its controller); the behaviour's own one until then.
    void SetRandomSource(engine::SeededRandom* random) { _random = random; }
    engine::SeededRandom& Random() { return _random ? *_random : _ownRandom; }
    // min <= value <= max, from the NPC's source.
    float RandomRange(float min, float max) { return Random().Range(min, max); }
    template <class T>
    const T& RandomElement(const std::vector<T>& items) {
        return items[size_t(Random().Next(int(items.size())))];
    }
    // One uniformly drawn clip of a non-empty list with the chance in percent; null otherwise.
    std::shared_ptr<engine::AudioClip> RollSound(const std::vector<std::shared_ptr<engine::AudioClip>>& clips,
                                                 int chanceToPlay);

    bool TimerRunning() const { return _timer.IsRunning(); }

    void OnDisable() override { StopTimer(); }

protected:
    void StartTimer(engine::Routine timer) { _timer = StartRoutine(std::move(timer), "NpcBehaviourTimer"); }
    // Waits, runs `atEnd` and ends the timer.
    engine::Routine TimeOut(float seconds, std::function<void()> atEnd = {});
    // An interaction's timer: waits the delay, plays one of the clips, waits the duration and ends.
    engine::Routine InteractionTimer(float soundDelay, std::vector<std::shared_ptr<engine::AudioClip>> sounds,
                                     float duration);
    // Through the NPC's controller.
    virtual void PlayNpcSound(const std::shared_ptr<engine::AudioClip>& clip) = 0;
    void StopTimer();
    // Called by a timer at its end: forgets the timer, then reports the behaviour finished
    // (which may disable this behaviour, or enable it again with a new timer).
    void TimerEnded();
    virtual void ReportFinished() = 0;

private:
    engine::SeededRandom* _random = nullptr;
    engine::SeededRandom _ownRandom{uint64_t(reinterpret_cast<uintptr_t>(this))};
    engine::RoutineHandle _timer;
};

}  // namespace vg
