#pragma once
// Coins a mission, quest or daily reward granted: added to the local wallet at once with the
// coin animation; the backend's confirmed balance replaces them when it arrives.

#include <cstdint>

namespace vg {

struct MissionCoins {
    static void Grant(int32_t coins);
    // Whether the backend manager holds a session token: without one the configurations wait
    // for the next session instead of asking (and being refused).
    static bool HasSession();
};

}  // namespace vg
