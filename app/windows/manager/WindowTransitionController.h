#pragma once
// Picks a window's transition (its rotation one when the screen must turn), runs it, and then
// destroys or hides the window that was left.

#include "app/windows/manager/AbstractWindow.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"

namespace vg {

class WindowTransitionController : public engine::Component {
public:
    engine::Ref<engine::Entity> _canvasRect;  // where windows end

    static WindowTransitionController* Instance();

    void RunOpenPageTransition(AbstractWindow* lastWindow, AbstractWindow* nextWindow, bool destroyLastWindow,
                               bool disableLastWindow);
    void FinishedOpenPageTransition(AbstractWindow* lastWindow, AbstractWindow* nextWindow);
    void RunClosePageTransition(AbstractWindow* lastWindow, AbstractWindow* nextWindow);
    void FinishedClosePageTransition(AbstractWindow* lastWindow, AbstractWindow* nextWindow);
    static bool IsDeviceInPortrait();

    void OnCreate() override;
    void OnDestroy() override;

private:
    bool _disableLastWindow = false;
    bool _destroyAfterTransition = true;
    static inline engine::Ref<WindowTransitionController> _instance;
};

}  // namespace vg
