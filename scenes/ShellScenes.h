#pragma once
// The shell's scenes and templates: the navigation root, the window holder, the transition
// scene, the navigation test scene and windows, and the shell's own windows.

#include <string>
#include <vector>

#include "app/navigation/WindowData.h"
#include "engine/core/Runtime.h"

namespace vg {

struct ShellScenes {
    static constexpr const char* NavigationRoot = "NavigationRoot";
    static constexpr const char* WindowHolder = "WindowHolder";
    static constexpr const char* LoadingWindow = "LoadingWindow";
    static constexpr const char* ErrorHandler = "ErrorHandler";
    static constexpr const char* WhatsNewPopup = "WhatsNewPopup";
    static constexpr const char* WhatsNewPopupAsset = "WhatsNewPopup.template";
    static constexpr const char* WhatsNewPopupBundle = "windows";

    static void Register(engine::Runtime& runtime);
    // The window table of the navigation root: window id and template name, as the "windows"
    // bundle lists them.
    static std::vector<WindowData> WindowTable();
};

}  // namespace vg
