#include "ui/layout/ScreenSizeHelper.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"

namespace vg {

float ScreenSizeHelper::DeviceDiagonalSizeInInches() {
    float dpi = engine::Screen::Dpi();
    // Some devices report no density; dividing by it would give an endless diagonal.
    if (!(dpi > 0)) {
        engine::Log::Warning("Getting device inches: unknown screen density");
        return 0;
    }
    float w = static_cast<float>(engine::Screen::Width()) / dpi;
    float h = static_cast<float>(engine::Screen::Height()) / dpi;
    float inches = std::sqrt(w * w + h * h);
    engine::Log::Debug(fmt::format("Getting device inches: {}", inches));
    return inches;
}

}  // namespace vg
