/*
 * Start runs Inner on the worker and waits for it, while Inner stores whatever the wrapped routine
 * throws.
 */
#include "assets/loading/SafeRoutine.h"

namespace vg {

std::shared_ptr<SafeRoutine> SafeRoutine::Create(engine::Routine enumerator) {
    return std::shared_ptr<SafeRoutine>(new SafeRoutine(std::move(enumerator)));
}

// Taking the shared pointer by value keeps the object alive for as long as this coroutine's frame
// exists.
engine::Routine SafeRoutine::Inner(std::shared_ptr<SafeRoutine> self) {
    try {
        // The routine is moved out, so a SafeRoutine can be started only once.
        co_await std::move(self->_enumerator);
    } catch (...) {
        self->_exception = std::current_exception();
    }
}

engine::Routine SafeRoutine::Start(engine::Component& worker) {
    auto self = shared_from_this();
    auto handle = worker.StartRoutine(Inner(self), "SafeRoutine");
    co_await handle;
}

void SafeRoutine::CheckError() const {
    if (_exception) std::rethrow_exception(_exception);
}

}  // namespace vg
