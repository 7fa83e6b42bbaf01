#pragma once
// One row of the window table: a window id and the template it is built from. A template is a
// registered builder named by a bundle entry; rows marked for warm-up keep it once loaded.

#include <functional>
#include <memory>
#include <string>

#include "app/navigation/WindowId.h"
#include "vocabulary/ResourceInfo.h"

namespace vg {

struct WindowTemplate {
    std::string builderName;
};

class WindowData {
public:
    WindowId _id = WindowId::None;
    bool _warmUp = false;
    ResourceInfo _windowTemplate;

    WindowId Id() const { return _id; }
    // Loads the template on every call, or once when warmed up; null when it cannot be found.
    std::shared_ptr<WindowTemplate> WindowTemplateAsset();
    void ClearWarmedPrefab() { _windowController.reset(); }
    bool HasCachedTemplate() const { return _windowController != nullptr; }

    // Reads a template reference. The bundle system installs its look-up; without one the
    // reference's asset name is taken as the builder's name.
    using Loader = std::function<std::shared_ptr<WindowTemplate>(const ResourceInfo&)>;
    static Loader& TemplateLoader() {
        static Loader loader;
        return loader;
    }

private:
    std::shared_ptr<WindowTemplate> Load() const;
    std::shared_ptr<WindowTemplate> _windowController;
};

}  // namespace vg
