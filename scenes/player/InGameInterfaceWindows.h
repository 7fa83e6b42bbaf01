#pragma once
// The windows of the in-game interface: the in-game menu ("InGameMenu").

#include <vector>

#include "app/navigation/WindowData.h"

namespace engine {
class Runtime;
}

namespace vg {

struct InGameInterfaceWindows {
    static constexpr const char* InGameMenuTemplate = "InGameMenu";

    static void Register(engine::Runtime& runtime);
    // Their rows of the window table.
    static std::vector<WindowData> Rows();
};

}  // namespace vg
