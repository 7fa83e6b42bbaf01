#pragma once
// Keeps the stack of windows derived from AbstractWindow: each opened window is a copy of its
// template inside a holder of its own on the window canvas; the last holder is the top.

#include <any>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "app/windows/manager/AbstractWindow.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"

namespace vg {

class WindowsManager : public engine::Component {
public:
    struct WindowTemplate {
        std::type_index type;
        std::string templateName;
    };

    // Configured.
    engine::Ref<engine::Entity> _windowCanvas;
    std::vector<WindowTemplate> _windowTemplates;
    std::string _holderTemplate;  // carries the canvas group the transitions fade

    template <class T>
    void AddTemplate(std::string templateName) {
        _windowTemplates.push_back({typeid(T), std::move(templateName)});
    }

    static WindowsManager* Instance();

    template <class T>
    T* ShowWindow(bool destroyLastWindow, bool disableLastWindow, const std::any& args = {}) {
        return dynamic_cast<T*>(Show(typeid(T), destroyLastWindow, disableLastWindow, args));
    }
    AbstractWindow* GetStackSecondFromTop() const;
    void CloseWindow(AbstractWindow* abstractWindow, bool ignoreTransition);
    void DestroyWindow(engine::Entity* windowHolder);
    int GetNumberOfOpenWindows() const { return static_cast<int>(_windowHolderList.size()); }
    void CloseAllWindows(std::function<void()> OnFinish);

    void OnCreate() override;
    void OnDestroy() override;

private:
    AbstractWindow* Show(std::type_index type, bool destroyLastWindow, bool disableLastWindow,
                         const std::any& args);

    std::vector<engine::Ref<engine::Entity>> _windowHolderList;
    static inline engine::Ref<WindowsManager> _instance;
};

}  // namespace vg
