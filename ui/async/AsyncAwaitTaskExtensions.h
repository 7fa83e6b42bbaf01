#pragma once
// Lets a frame-stepped routine wait for a task, one frame at a time.

#include <exception>

#include "engine/core/Routine.h"
#include "engine/core/Task.h"

namespace vg {

struct AsyncAwaitTaskExtensions {
    // Ends in the step the task is found complete (its first step when it already is). A faulted
    // task raises its failure in the waiting routine; a cancelled one ends it normally, and the
    // waiter reads the task itself (IsCanceled, Result) afterwards.
    template <class T>
    static engine::Routine AsIEnumerator(engine::Task<T> task) {
        while (!task.IsCompleted()) co_await engine::NextFrame{};
        if (task.IsFaulted()) std::rethrow_exception(task.Error());
    }
};

}  // namespace vg
