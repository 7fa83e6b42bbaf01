/*
 * Joins the settings windows and the season scenes behind one registration call and one window
 * table, settings rows first and season rows after them.
 */
#include "scenes/shell/MenuScenes.h"

#include "scenes/shell/SeasonScenes.h"
#include "scenes/shell/SettingsWindows.h"

namespace vg {

void MenuScenes::Register(engine::Runtime& runtime) {
    SettingsWindows::Register(runtime);
    SeasonScenes::Register(runtime);
}

std::vector<WindowData> MenuScenes::WindowRows() {
    std::vector<WindowData> rows = SettingsWindows::WindowRows();
    for (WindowData& row : SeasonScenes::WindowRows()) rows.push_back(std::move(row));
    return rows;
}

}  // namespace vg
