#include "scenes/shell/MenuScenes.h"

#include "scenes/shell/SeasonScenes.h"
#include "scenes/shell/SettingsWindows.h"

namespace vg {

void MenuScenes::Register(engine::Runtime& runtime) {
    SettingsWindows::Register(runtime);
    SeasonScenes::Register(runtime);
}

std::vector<WindowData> MenuScenes::WindowRows() {
    return SettingsWindows::WindowRows();
}

}  // namespace vg
