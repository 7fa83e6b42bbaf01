/*
 * Keeps one process-wide function that reads the locale, guarded by a mutex.
 */
#include "engine/core/SystemLocale.h"

#include <mutex>
#include <utility>

namespace engine {
namespace {

struct LocaleState {
    std::mutex mutex;
    SystemLocale::Source source;
};

LocaleState& State() {
    static LocaleState state;
    return state;
}

}  // namespace

std::string SystemLocale::Name() {
    Source source;
    {
        // Only the copy is made under the lock; the source runs after release, so one that calls
        // SetSource cannot deadlock here.
        std::lock_guard lock(State().mutex);
        source = State().source;
    }
    return source ? source() : std::string();
}

SystemLocale::Source SystemLocale::SetSource(Source source) {
    std::lock_guard lock(State().mutex);
    return std::exchange(State().source, std::move(source));
}

}  // namespace engine
