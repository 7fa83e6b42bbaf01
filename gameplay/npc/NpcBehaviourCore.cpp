/*
 * Runs the single timer of an NPC behaviour and the random choice of its sounds. A timer coroutine
 * waits, does its work and ends in TimerEnded, which reports the behaviour finished.
 */
#include "gameplay/npc/NpcBehaviourCore.h"

#include <utility>

namespace vg {

std::shared_ptr<engine::AudioClip> NpcBehaviourCore::RollSound(
    const std::vector<std::shared_ptr<engine::AudioClip>>& clips, int chanceToPlay) {
    if (clips.empty()) return nullptr;
    // With a chance of 30, draws from 30 up stay silent; a chance of 0 rejects them all.
    if (Random().Next(0, 100) >= chanceToPlay) return nullptr;
    return RandomElement(clips);
}

void NpcBehaviourCore::StopTimer() {
    // Taken out first: stopping may run code that starts a new timer.
    engine::RoutineHandle timer = std::exchange(_timer, {});
    if (timer.IsRunning()) StopRoutine(timer);
}

engine::Routine NpcBehaviourCore::TimeOut(float seconds, std::function<void()> atEnd) {
    co_await engine::WaitForSeconds(seconds);
    if (atEnd) atEnd();
    TimerEnded();
}

engine::Routine NpcBehaviourCore::InteractionTimer(float soundDelay,
                                                   std::vector<std::shared_ptr<engine::AudioClip>> sounds,
                                                   float duration) {
    co_await engine::WaitForSeconds(soundDelay);
    if (!sounds.empty()) PlayNpcSound(RandomElement(sounds));
    co_await engine::WaitForSeconds(duration);
    TimerEnded();
}

void NpcBehaviourCore::TimerEnded() {
    // Cleared before the report, since ReportFinished may store a new timer that a later reset
    // would lose.
    _timer = {};
    ReportFinished();
}

}  // namespace vg
