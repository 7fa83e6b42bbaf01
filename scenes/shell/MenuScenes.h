#pragma once
// The shell's menus: the settings and feedback windows and the seasons and social gallery scenes.

#include <vector>

#include "app/navigation/WindowData.h"

namespace engine {
class Runtime;
}

namespace vg {

struct MenuScenes {
    static void Register(engine::Runtime& runtime);
    // Their rows of the navigation root's window table.
    static std::vector<WindowData> WindowRows();
};

}  // namespace vg
