#pragma once
// One animation set or queued on a track of an AnimationState, with its own listeners.

#include <limits>
#include <memory>

#include "engine/anim/skeleton/Animation.h"
#include "engine/anim/skeleton/Event.h"
#include "engine/anim/skeleton/Signal.h"

namespace engine::skeleton {

class TrackEntry {
public:
    const Animation* animation = nullptr;
    int trackIndex = 0;
    bool loop = false;
    // While queued: seconds from the start of the entry before it until this one starts.
    // While current: seconds still to wait before its time runs.
    float delay = 0;
    float trackTime = 0;  // seconds this entry has run
    float timeScale = 1;
    float alpha = 1;

    // Started playing; interrupted by another animation; ended (replaced or cleared, and never
    // again called); one play completed (once per loop); an event key passed.
    Signal<TrackEntry&> Start, Interrupt, End, Complete;
    Signal<TrackEntry&, const skeleton::Event&> Event;

    const std::string& AnimationName() const {
        static const std::string kNone;
        return animation ? animation->name : kNone;
    }
    float Duration() const { return animation ? animation->duration : 0; }
    // The time inside the animation: wrapped when looping, held at the end otherwise.
    float AnimationTime() const;
    bool IsComplete() const { return trackTime >= Duration(); }
    std::shared_ptr<TrackEntry> Next() const { return _next; }

private:
    friend class AnimationState;
    std::shared_ptr<TrackEntry> _next;
    bool _fresh = true;  // events at time 0 not yet sent
    bool _disposed = false;
};

}  // namespace engine::skeleton
