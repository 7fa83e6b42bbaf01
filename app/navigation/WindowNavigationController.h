#pragma once
// Turns window intents into windows on screen for the navigation manager: each window is built
// from its template inside a fresh holder, faded in and out, and kept on a stack of open windows.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/navigation/WindowController.h"
#include "app/navigation/WindowData.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"

namespace vg {

struct NavigationData {
    engine::Ref<engine::Entity> Holder;
    engine::Ref<WindowController> Controller;
    std::shared_ptr<WindowNavigationIntent> Intent;
    engine::Ref<engine::CanvasGroup> WindowCanvasGroup;
};

class WindowNavigationController : public engine::Component {
public:
    static constexpr float FadeTime = 0.2f;
    static constexpr float ReplaceFadeOutTime = 0.3f;

    std::string _windowHolderPrefab;  // template name; the holder carries a canvas group
    engine::Ref<engine::Entity> _windowParent;
    std::vector<WindowData> _windowTemplateReferences;

    // Opens the window in front of the others. `opened` (may be unset) learns whether a window
    // was made: an id without a template, or a window that fails to set up, makes none.
    engine::Routine Navigate(std::shared_ptr<WindowNavigationIntent> nextWindowIntent,
                             std::function<void(bool)> opened = {});
    // Opens the window and fades out every window that was open.
    engine::Routine Replace(std::shared_ptr<WindowNavigationIntent> windowNavigationIntent,
                            std::function<void(bool)> opened = {});
    engine::Routine Back();
    void CloseAll();
    WindowController* GetFocusedView() const;
    engine::Routine WarmUp();
    engine::Routine WarmUpAsync();
    void FreeWarmedAssets();
    std::shared_ptr<WindowTemplate> FindWindow(const WindowNavigationIntent& nextWindowIntent);

    size_t OpenWindowCount() const { return _openWindows.size(); }
    const std::vector<NavigationData>& OpenWindows() const { return _openWindows; }

private:
    engine::Routine CreateWindow(std::shared_ptr<WindowTemplate> windowTemplate,
                                 std::shared_ptr<WindowNavigationIntent> intent, bool replace,
                                 std::function<void(bool)> opened);
    engine::Routine FadeOutAndDestroy(NavigationData data, bool transition);
    static engine::Routine FadeGroup(engine::Ref<engine::CanvasGroup> group, float from, float to,
                                     float time);

    std::vector<NavigationData> _openWindows;  // back = front window
};

// The class name of an object, without namespaces, for log lines.
std::string ShortTypeName(const std::type_info& type);

}  // namespace vg
