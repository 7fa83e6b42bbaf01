/*
 * Keeps one playback state per clip name and mixes the enabled ones into a single pose by weight.
 * The play and fade calls only set a state's weight, fade and enabled flag; Update then advances
 * time and fades, writes the pose, stops what has ended, starts the next queued name and sends
 * events, in that order. A setter run by the pose or an event handler may change or destroy the
 * player, so Update carries names and event copies across those steps instead of state pointers.
 */
#include "engine/anim/ClipPlayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void ClipPlayer::OnCreate() {
    if (clip && !GetState(clip->name)) AddClip(clip);
}

void ClipPlayer::OnEnable() {
    if (playAutomatically && clip) Play(clip->name);
}

void ClipPlayer::OnFrame() {
    Update(Time::DeltaTime());
}

void ClipPlayer::AddClip(std::shared_ptr<AnimationClip> newClip, const std::string& name) {
    if (!newClip) return;
    for (auto& s : _states)
        if (s->name == name) {
            // Only the clip and loop flag are swapped: time, weight and enabled stay, so a running
            // state carries on with the new clip from the same second.
            s->clip = std::move(newClip);
            s->loop = s->clip->loop;
            return;
        }
    _states.push_back(std::make_unique<AnimationState>(name, std::move(newClip)));
}

void ClipPlayer::RemoveClip(std::string_view name) {
    std::erase_if(_states, [&](const std::unique_ptr<AnimationState>& s) { return s->name == name; });
    // Waiting entries go too, so the queue never reaches a name that was just removed.
    std::erase_if(_queue, [&](const std::string& q) { return q == name; });
}

std::shared_ptr<AnimationClip> ClipPlayer::GetClip(std::string_view name) const {
    for (const auto& s : _states)
        if (s->name == name) return s->clip;
    return nullptr;
}

AnimationState* ClipPlayer::GetState(std::string_view name) {
    for (auto& s : _states)
        if (s->name == name) return s.get();
    return nullptr;
}

AnimationState* ClipPlayer::Ensure(std::string_view name) {
    AnimationState* s = GetState(name);
    if (!s) Log::Warning(fmt::format("Clip player on {} has no clip {}", GetName(), name));
    return s;
}

// A state already enabled is left as it is, so playing it again neither rewinds it nor marks it
// fresh.
void ClipPlayer::StartState(AnimationState& state) {
    if (!state.enabled) {
        state._fresh = true;
        // A clip that played once to its end starts again from the top.
        if (!state.loop && state.time >= state.Length()) state.time = 0;
    }
    state.enabled = true;
}

void ClipPlayer::StopState(AnimationState& state) {
    state.enabled = false;
    state.time = 0;
    state.weight = 0;
    state._fadeSpeed = 0;
    state._stopWhenFaded = false;
}

bool ClipPlayer::Play() {
    if (!clip) return false;
    if (!GetState(clip->name)) AddClip(clip);
    return Play(clip->name);
}

// Leaves the queue alone, so names already waiting still follow once this clip ends. The weight is
// set to 1 and a running fade cancelled, as the target may have been partly faded.
bool ClipPlayer::Play(std::string_view name) {
    AnimationState* target = Ensure(name);
    if (!target) return false;
    for (auto& s : _states)
        if (s.get() != target) StopState(*s);
    StartState(*target);
    target->weight = 1;
    target->_fadeSpeed = 0;
    return true;
}

void ClipPlayer::CrossFade(std::string_view name, float fadeLength) {
    AnimationState* target = Ensure(name);
    if (!target) return;
    // Also keeps the division by fadeLength below away from zero.
    if (fadeLength <= 0) {
        Play(name);
        return;
    }
    // The rate is weight per second: a fadeLength of 0.5 gives 2, so a state at weight 0.4 is out
    // after 0.2 seconds, sooner than one at 1.
    for (auto& s : _states) {
        if (s.get() == target || !s->enabled) continue;
        s->_fadeTarget = 0;
        s->_fadeSpeed = 1 / fadeLength;
        s->_stopWhenFaded = true;
    }
    // A stopped clip fades in from nothing, while one still playing goes on from its present
    // weight without a jump.
    if (!target->enabled) target->weight = 0;
    StartState(*target);
    target->_fadeTarget = 1;
    target->_fadeSpeed = 1 / fadeLength;
    target->_stopWhenFaded = false;
}

void ClipPlayer::Blend(std::string_view name, float targetWeight, float fadeLength) {
    AnimationState* target = Ensure(name);
    if (!target) return;
    if (!target->enabled) target->weight = 0;
    StartState(*target);
    // Cancels a stop left by an earlier CrossFade. A blend down to 0 therefore leaves the clip
    // running silently rather than ending it.
    target->_stopWhenFaded = false;
    if (fadeLength <= 0) {
        target->weight = targetWeight;
        target->_fadeSpeed = 0;
        return;
    }
    target->_fadeTarget = targetWeight;
    target->_fadeSpeed = 1 / fadeLength;
}

bool ClipPlayer::PlayQueued(std::string_view name, QueueMode mode) {
    if (!Ensure(name)) return false;
    // With nothing playing there is no ending to wait for, so the clip starts at once.
    if (mode == QueueMode::PlayNow || !IsPlaying()) return Play(name);
    _queue.emplace_back(name);
    return true;
}

bool ClipPlayer::IsPlaying() const {
    return std::any_of(_states.begin(), _states.end(), [](const auto& s) { return s->enabled; });
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    for (const auto& s : _states)
        if (s->name == name) return s->enabled;
    return false;
}

void ClipPlayer::Stop() {
    for (auto& s : _states) StopState(*s);
    _queue.clear();
}

void ClipPlayer::Stop(std::string_view name) {
    if (AnimationState* s = GetState(name)) StopState(*s);
}

void ClipPlayer::Rewind(std::string_view name) {
    if (AnimationState* s = GetState(name)) s->time = 0;
}

void ClipPlayer::Sample() {
    for (auto& s : _states)
        if (s->enabled && s->clip) _pose.AddClip(*s->clip, s->clip->ClipTime(s->time, s->loop), s->weight);
    _pose.Apply(GetEntity());
}

void ClipPlayer::Update(float deltaSeconds) {
    // Applying the pose can end this component's life; the reference is tested before members are
    // touched again.
    Ref<Component> self(this);
    std::vector<AnimationEvent> events;
    std::vector<std::string> ended;  // names: a property setter may edit the clips
    for (auto& s : _states) {
        if (!s->enabled) continue;
        float before = s->time;
        // With a negative speed, time stops at 0 instead of going below it.
        s->time = std::max(0.0f, s->time + deltaSeconds * s->speed);
        if (s->clip)
            s->clip->ForEachEventBetween(before, s->time, s->_fresh, s->loop,
                                         [&](const AnimationEvent& e) { events.push_back(e); });
        // The start flag counts for one step only; StartState sets it again when a stopped state
        // starts.
        s->_fresh = false;
        if (s->_fadeSpeed > 0) {
            float step = s->_fadeSpeed * deltaSeconds;
            if (s->weight < s->_fadeTarget)
                s->weight = std::min(s->_fadeTarget, s->weight + step);
            else
                s->weight = std::max(s->_fadeTarget, s->weight - step);
            // Exact comparison works because min and max return the target itself once the step
            // would pass it: 0.9 plus 0.2 towards 1 gives exactly 1.
            if (s->weight == s->_fadeTarget) s->_fadeSpeed = 0;
        }
        bool faded = s->_stopWhenFaded && s->weight <= 0;
        // With length 2, a step from 1.95 to 2.05 finishes the clip. Looping clips never finish
        // this way and so hold the queue back, and a clip playing backwards stays enabled when it
        // reaches 0.
        bool finished = !s->loop && s->speed >= 0 && s->time >= s->Length();
        if (faded || finished) ended.push_back(s->name);
    }
    // The last pose of a clip that ends now is still written.
    for (auto& s : _states)
        if (s->enabled && s->clip) _pose.AddClip(*s->clip, s->clip->ClipTime(s->time, s->loop), s->weight);
    _pose.Apply(GetEntity());
    if (!self) return;
    for (const auto& name : ended)
        if (AnimationState* s = GetState(name)) StopState(*s);
    // One name is taken per update, and its clip first moves on the next update; time left over
    // from the ended clip isn't carried across.
    if (!_queue.empty() && !IsPlaying()) {
        std::string next = _queue.front();
        _queue.erase(_queue.begin());
        Play(next);
    }

    // Sent last, when the states are settled, so a handler may play or remove clips. Checked
    // before each event because the previous handler may have destroyed the player.
    for (const auto& e : events) {
        if (!self || IsDestroyPending()) break;
        AnimationPose::DispatchEvent(GetEntity(), e);
    }
}

}  // namespace engine
