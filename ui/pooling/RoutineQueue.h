#pragma once
// Runs at most a fixed number of frame-stepped routines at once; the rest wait, first in first
// out, and start as running ones end. Main thread only.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "engine/core/Routine.h"

namespace vg {

class RoutineQueue {
public:
    using Starter = std::function<engine::RoutineHandle(engine::Routine)>;

    // Throws ArgumentException ("Must be at least one", "maxActive") for maxActive 0.
    RoutineQueue(uint32_t maxActive, Starter routineStarter);
    RoutineQueue(const RoutineQueue&) = delete;
    RoutineQueue& operator=(const RoutineQueue&) = delete;

    // Starts the routine now (its first step runs before this returns) when a place is free,
    // else queues it.
    void Run(engine::Routine routine);

    uint32_t NumActive() const { return _numActive; }
    size_t QueuedCount() const { return _queue.size(); }

private:
    struct Place;
    void StartQueued();
    static engine::Routine Runner(std::weak_ptr<RoutineQueue*> queue, engine::Routine routine);

    uint32_t _maxActive;
    Starter _routineStarter;
    std::deque<engine::Routine> _queue;
    uint32_t _numActive = 0;
    // Runners hold this weakly: a queue freed while they still run is left alone.
    std::shared_ptr<RoutineQueue*> _self;
};

}  // namespace vg
