#pragma once
// The base of the windows the window manager opens: each lives in a holder of its own, closes
// and destroys itself through the operations the manager hands over, and may have a transition.

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "app/windows/manager/WindowText.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/ui/CanvasGroup.h"

namespace vg {

class WindowTransition;
class RotationTransition;

class AbstractWindow : public engine::Component {
public:
    using CloseOperation = std::function<void(AbstractWindow*, bool ignoreTransition)>;
    using DestroyOperation = std::function<void(engine::Entity* windowHolder)>;

    // Configured.
    std::shared_ptr<WindowTransition> _windowTransition;  // none: opens and closes at once
    std::shared_ptr<RotationTransition> _rotationTransition;
    bool _isPortrait = false;
    std::vector<WindowText> _textsToTranslate;

    engine::Entity* WindowHolder() const { return _windowHolder.Get(); }
    const std::shared_ptr<WindowTransition>& GetWindowTransition() const { return _windowTransition; }
    const std::shared_ptr<RotationTransition>& GetRotationTransition() const { return _rotationTransition; }
    bool IsPortrait() const { return _isPortrait; }

    // `args` is for subclasses; the base ignores it.
    virtual void SetupWindow(engine::Entity* windowHolder, CloseOperation closeWindow,
                             DestroyOperation destroyWindow, const std::any& args);
    void CloseWindow() { CloseWindow(false); }
    virtual void CloseWindow(bool ignoreTransition);
    void DestroyWindow();
    engine::CanvasGroup* WindowCanvasGroup() const;
    void UpdateLocalizedFields();
    virtual void LanguageChanged() { UpdateLocalizedFields(); }

private:
    engine::Ref<engine::Entity> _windowHolder;
    CloseOperation _closeWindow;
    DestroyOperation _destroyWindow;
};

}  // namespace vg
