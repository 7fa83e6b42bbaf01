#pragma once
// The states of a retractable list panel, stored as a 32-bit integer.

#include <cstdint>

namespace vg {

enum class RetractableListUiState : int32_t {
    Hidden = 0,
    HiddenToShownTransition = 1,
    Shown = 2,
    ShownToHiddenTransition = 3,
};

}  // namespace vg
