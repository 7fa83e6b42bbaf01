#pragma once
// Coins a mission, quest or daily reward granted: added to the local wallet at once with the
// coin animation; the backend's confirmed balance replaces them when it arrives.

#include <cstdint>

namespace vg {

struct MissionCoins {
    static void Grant(int32_t coins);
};

}  // namespace vg
