#pragma once
// The local backend's clock for the star hunt: which editions run and whether a redemption
// falls inside its edition. Tests set it to walk an edition's timeline; by default it is the
// system clock.

#include <ctime>
#include <functional>

namespace vg {

class StarHuntClock {
public:
    static std::time_t Now() { return Source() ? Source()() : std::time(nullptr); }
    // Set to read another clock; cleared to go back to the system clock.
    static std::function<std::time_t()>& Source() {
        static std::function<std::time_t()> source;
        return source;
    }
};

}  // namespace vg
