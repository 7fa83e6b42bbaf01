/*
 * Moves numbered tracks through their entries and tells listeners what happened. Each track holds
 * its current entry, with queued ones chained behind it through _next. Update advances all tracks
 * first, while Advance works out which events and completions the step crossed and puts notices in
 * _pending. Drain calls the listeners afterwards, so they can set, queue or clear animations
 * without disturbing the walk over the tracks. Apply changes no track; it poses a skeleton from
 * the times that Update left.
 */
#include "engine/anim/skeleton/AnimationState.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine::skeleton {
namespace {
// Bounds the work of one update: loops of a very short animation, and entries that start and
// complete within the same update.
constexpr int kMaxLoopsPerUpdate = 64;
constexpr int kMaxSwitchesPerUpdate = 16;
}  // namespace

// A finished one-shot holds its last moment while trackTime runs on. A loop wraps: with a duration
// of 2, a trackTime of 4.5 gives 0.5.
float TrackEntry::AnimationTime() const {
    float dur = Duration();
    if (dur <= 0) return 0;
    if (!loop) return std::min(trackTime, dur);
    return std::fmod(trackTime, dur);
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
    if (!_data) _data = std::make_shared<SkeletonData>();
}

AnimationState::~AnimationState() {
    // Listeners may hold their own entry; clearing them breaks such cycles.
    for (auto& entry : _tracks)
        for (auto e = entry; e; e = e->_next) {
            e->Start.Clear();
            e->Interrupt.Clear();
            e->End.Clear();
            e->Complete.Clear();
            e->Event.Clear();
        }
    for (auto& entry : _tracks) {
        // Unlinks the chain one entry at a time; otherwise releasing the head would destroy a long
        // queue recursively.
        std::shared_ptr<TrackEntry> e = entry;
        while (e) e = std::exchange(e->_next, nullptr);
    }
}

std::shared_ptr<TrackEntry> AnimationState::NewEntry(int track, std::string_view animationName, bool loop) {
    if (track < 0) {
        Log::Error(fmt::format("Skeleton animation track {} is not valid", track));
        return nullptr;
    }
    const Animation* animation = _data->FindAnimation(animationName);
    if (!animation) {
        Log::Error(fmt::format("Skeleton {} has no animation {}", _data->name, animationName));
        return nullptr;
    }
    auto entry = std::make_shared<TrackEntry>();
    entry->animation = animation;
    entry->trackIndex = track;
    entry->loop = loop;
    // Both checks come before the resize, so a failed call leaves the tracks as they were.
    if (static_cast<int>(_tracks.size()) <= track) _tracks.resize(track + 1);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view animationName,
                                                         bool loop) {
    auto entry = NewEntry(track, animationName, loop);
    if (!entry) return nullptr;
    if (auto current = _tracks[track]) {
        DisposeQueue(current->_next);
        current->_next = nullptr;
        EndEntry(current, true);
    }
    // The new entry is in place before Drain, so listeners to the old entry's end already find it
    // as current. Start has been raised by the time the entry is returned, except when a listener
    // made this call and the outer Drain has yet to reach it.
    _tracks[track] = entry;
    Push(Kind::Start, entry);
    Drain();
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view animationName, bool loop,
                                                         float delay) {
    auto entry = NewEntry(track, animationName, loop);
    if (!entry) return nullptr;
    auto last = _tracks[track];
    if (!last) {
        entry->delay = std::max(delay, 0.0f);
        _tracks[track] = entry;
        Push(Kind::Start, entry);
        Drain();
        return entry;
    }
    while (last->_next) last = last->_next;
    // An entry's delay is compared with the trackTime of the one before it, so "on completion" has
    // to become such a time. For a loop that is the end of the running pass: duration 2 and
    // trackTime 4.5 give 2 * (1 + 2) = 6, and a delay of -0.5 makes it 5.5. A one-shot already
    // past its end gives its present trackTime.
    if (delay <= 0) {
        float dur = last->Duration();
        if (dur > 0)
            delay +=
                last->loop ? dur * (1 + std::floor(last->trackTime / dur)) : std::max(dur, last->trackTime);
        else
            delay += last->trackTime;
    }
    entry->delay = std::max(delay, 0.0f);
    last->_next = entry;
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    return track >= 0 && track < static_cast<int>(_tracks.size()) ? _tracks[track] : nullptr;
}

void AnimationState::ClearTrack(int track) {
    auto current = GetCurrent(track);
    if (!current) return;
    DisposeQueue(current->_next);
    current->_next = nullptr;
    EndEntry(current, false);
    // Emptied before Drain, so an animation that a listener sets on this track is not wiped
    // afterwards.
    _tracks[track] = nullptr;
    Drain();
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < static_cast<int>(_tracks.size()); ++i) ClearTrack(i);
}

void AnimationState::EndEntry(const std::shared_ptr<TrackEntry>& entry, bool interrupted) {
    if (interrupted) Push(Kind::Interrupt, entry);
    Push(Kind::End, entry);
    Push(Kind::Dispose, entry);
}

void AnimationState::DisposeQueue(const std::shared_ptr<TrackEntry>& first) {
    // Queued entries never started, so they never end either; they are only let go.
    for (auto e = first; e; e = e->_next) Push(Kind::Dispose, e);
}

void AnimationState::Advance(const std::shared_ptr<TrackEntry>& entry, float from, float to) {
    const Animation& anim = *entry->animation;
    const float dur = anim.duration;
    const bool includeFrom = entry->_fresh;
    entry->_fresh = false;
    // The start is excluded and the end included, so two steps that meet at 1.0 fire a key at 1.0
    // once, in the first. A fresh entry includes its start as well, or a key at time 0 would be
    // missed.
    auto inRange = [&](float t) { return (t > from || (includeFrom && t == from)) && t <= to; };
    auto fire = [&](const EventKey& key, float time) {
        skeleton::Event e;
        if (key.event >= 0 && key.event < static_cast<int>(_data->events.size()))
            e.data = &_data->events[key.event];
        e.time = time;
        e.intValue = key.intValue;
        e.floatValue = key.floatValue;
        e.stringValue = key.stringValue;
        Push(Kind::Event, entry, std::move(e));
    };
    if (to < from) return;
    if (dur <= 0) {
        if (includeFrom)
            for (const auto& key : anim.events) fire(key, 0);
        if (includeFrom || to > from) Push(Kind::Complete, entry);
        return;
    }
    if (!entry->loop) {
        // A key beyond the duration is clamped to the end for this test, so it still fires, but
        // the event carries the key's own time.
        for (const auto& key : anim.events)
            if (inRange(std::clamp(key.time, 0.0f, dur))) fire(key, key.time);
        if (inRange(dur)) Push(Kind::Complete, entry);
        return;
    }
    // Each k is one pass of the loop. With a duration of 1, a step from 0.9 to 2.1 visits passes 0
    // to 2: a key at 0.5 fires once, at 1.5, and Complete is queued at 1 and at 2.
    int first = std::max(0, static_cast<int>(std::floor(from / dur)));
    int last = static_cast<int>(std::floor(to / dur));
    // After a very long step just the latest passes are visited; events and completions of earlier
    // ones are dropped.
    if (last - first > kMaxLoopsPerUpdate) first = last - kMaxLoopsPerUpdate;
    for (int k = first; k <= last; ++k) {
        for (const auto& key : anim.events) {
            float t = k * dur + std::clamp(key.time, 0.0f, dur);
            if (inRange(t)) fire(key, key.time);
        }
        float boundary = (k + 1) * dur;
        if (boundary > from && boundary <= to) Push(Kind::Complete, entry);
    }
}

void AnimationState::Update(float deltaSeconds) {
    for (size_t i = 0; i < _tracks.size(); ++i) {
        std::shared_ptr<TrackEntry> current = _tracks[i];
        if (!current) continue;
        float delta = deltaSeconds * timeScale * current->timeScale;
        if (current->delay > 0) {
            current->delay -= delta;
            if (current->delay > 0) continue;
            // The part of the step beyond the delay goes to the entry: a delay of 0.3 and a step
            // of 0.5 leave 0.2.
            delta = -current->delay;
            current->delay = 0;
        }
        for (int switches = 0;; ++switches) {
            float from = current->trackTime, to = from + std::max(delta, 0.0f);
            std::shared_ptr<TrackEntry> next = current->_next;
            // At the switch limit the current entry runs on past next->delay, and the next update
            // makes the switch.
            if (!next || to < next->delay || switches >= kMaxSwitchesPerUpdate) {
                Advance(current, from, to);
                current->trackTime = to;
                break;
            }
            // next->delay may already lie behind trackTime, and the entry must not run backwards.
            float switchAt = std::max(from, next->delay);
            Advance(current, from, switchAt);
            current->trackTime = switchAt;
            float rest = to - switchAt;
            // The rest is in the current entry's time, so it is converted for the next: 0.4 left
            // at scale 2 is 0.2 unscaled, which an entry at scale 0.5 sees as 0.1.
            if (current->timeScale != 0) rest = rest / current->timeScale * next->timeScale;
            current->_next = nullptr;
            EndEntry(current, true);
            next->delay = 0;
            next->trackTime = 0;
            _tracks[i] = next;
            Push(Kind::Start, next);
            current = next;
            delta = rest;
        }
    }
    Drain();
}

void AnimationState::Apply(Skeleton& skeleton) const {
    // Animation::Apply blends from the present pose, so without these resets an alpha below 1
    // would creep closer to its target on every call.
    skeleton.SetBonesToSetupPose();
    skeleton.SetSlotColorsToSetupPose();
    for (const auto& entry : _tracks)
        if (entry && entry->delay <= 0)
            entry->animation->Apply(skeleton, entry->AnimationTime(), entry->alpha);
}

void AnimationState::Push(Kind kind, const std::shared_ptr<TrackEntry>& entry, skeleton::Event event) {
    _pending.push_back({kind, entry, std::move(event)});
}

void AnimationState::Drain() {
    if (_draining) return;  // the outer drain reaches what listeners add
    _draining = true;
    for (size_t i = 0; i < _pending.size(); ++i) {
        Pending p = _pending[i];  // listeners may add to the list
        TrackEntry& e = *p.entry;
        // End disposes its entry, so the Dispose pushed right behind it stops here. Dispose does
        // its own work for queued entries that never started.
        if (e._disposed) continue;
        switch (p.kind) {
            case Kind::Start:
                e.Start.Invoke(e);
                Start.Invoke(e);
                break;
            case Kind::Interrupt:
                e.Interrupt.Invoke(e);
                Interrupt.Invoke(e);
                break;
            case Kind::End:
                e.End.Invoke(e);
                End.Invoke(e);
                e._disposed = true;  // nothing more reaches an entry that ended
                break;
            case Kind::Complete:
                e.Complete.Invoke(e);
                Complete.Invoke(e);
                break;
            case Kind::Event:
                e.Event.Invoke(e, p.event);
                Event.Invoke(e, p.event);
                break;
            case Kind::Dispose:
                break;
        }
        if (p.kind == Kind::Dispose || e._disposed) {
            e._disposed = true;
            e.Start.Clear();
            e.Interrupt.Clear();
            e.End.Clear();
            e.Complete.Clear();
            e.Event.Clear();
            e._next = nullptr;
        }
    }
    _pending.clear();
    _draining = false;
}

}  // namespace engine::skeleton
