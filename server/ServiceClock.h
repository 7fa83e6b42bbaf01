#pragma once
// The local service's clock: the days its missions and daily rewards count, which star-hunt
// editions run and whether a redemption falls inside its edition. Tests set it to walk a
// timeline without waiting; by default it is the system clock.

#include <ctime>
#include <functional>

namespace vg {

class ServiceClock {
public:
    static std::time_t Now() { return Source() ? Source()() : std::time(nullptr); }
    // Set to read another clock; cleared to go back to the system clock.
    static std::function<std::time_t()>& Source() {
        static std::function<std::time_t()> source;
        return source;
    }
};

}  // namespace vg
