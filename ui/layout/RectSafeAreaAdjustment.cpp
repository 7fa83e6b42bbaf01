#include "ui/layout/RectSafeAreaAdjustment.h"

#include "engine/platform/Screen.h"

namespace vg {

void RectSafeAreaAdjustment::OnFrame() {
    engine::ScreenRect safe = engine::Screen::SafeArea();
    engine::UiRect area{safe.x, safe.y, safe.width, safe.height};
    if (area == lastSafeArea) return;
    auto* rt = panel.Get();
    engine::Vector2 screen(static_cast<float>(engine::Screen::Width()),
                           static_cast<float>(engine::Screen::Height()));
    if (!rt || screen.x <= 0 || screen.y <= 0) return;
    rt->anchorMin = area.Min() / screen;
    rt->anchorMax = area.Max() / screen;
    lastSafeArea = area;
}

}  // namespace vg
