/*
 * Turns a row's template reference into a template, through the installed loader or else from the
 * asset name.
 */
#include "app/navigation/WindowData.h"

namespace vg {

std::shared_ptr<WindowTemplate> WindowData::Load() const {
    if (TemplateLoader()) return TemplateLoader()(_windowTemplate);
    // Without the bundle system a reference names its builder directly ("Name.template").
    std::string name = _windowTemplate.AssetName();
    const std::string extension = ".template";
    // "Store.template" becomes "Store"; the strict size test leaves a bare ".template" whole.
    if (name.size() > extension.size() && name.ends_with(extension))
        name.resize(name.size() - extension.size());
    if (name.empty()) return nullptr;
    return std::make_shared<WindowTemplate>(WindowTemplate{name});
}

std::shared_ptr<WindowTemplate> WindowData::WindowTemplateAsset() {
    if (!_warmUp) return Load();
    // A failed load leaves null here, so the next call tries again.
    if (!_windowController) _windowController = Load();
    return _windowController;
}

}  // namespace vg
