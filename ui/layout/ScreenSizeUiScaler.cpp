#include "ui/layout/ScreenSizeUiScaler.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"

namespace vg {

float ScreenSizeUiScaler::ScreenDimension() {
    if (_screenDimension < 1) {
        float dpi = engine::Screen::Dpi();
        // Without a density the height in inches is unknown, not endless; ask again next time.
        _screenDimension = dpi > 0 ? static_cast<float>(engine::Screen::Height()) / dpi : 0;
        engine::Log::Debug(fmt::format("Screen Dimension: {}", _screenDimension));
    }
    return _screenDimension;
}

void ScreenSizeUiScaler::OnStart() {
    engine::Entity* target = _transformToScale.Get();
    if (!target) return;
    float d = ScreenDimension();
    float scale = d > 3 ? 3 / d : 1;
    target->GetTransform().SetLocalScale({scale, scale, scale});
}

}  // namespace vg
