#pragma once
// The app a deep link says the game was opened from.

namespace vg {

enum class OpenFromApps : int { noApp = 0, tavimo = 1, veskara = 2, TZORB = 3 };

}  // namespace vg
