#pragma once
// The rotatable tool model of the tools' detail window.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/ui/EventHandlers.h"

namespace vg {

class ToolPreviewController : public engine::Component, public engine::IDragHandler {
public:
    engine::Ref<engine::Entity> _toolPreviewParent;
    engine::Ref<engine::Entity> _toolHolder;
    float _rotationSensitivity = 5;

    // An empty template only clears the preview.
    void UpdateTool(const std::string& modelTemplate);
    void ResetPreview();
    void OnEnable() override;
    void OnDisable() override;
    void OnDrag(engine::PointerEventData& data) override;

    engine::Entity* ToolModel() const { return _toolModel.Get(); }

private:
    engine::Ref<engine::Entity> _toolModel;
    std::string _currentToolModelTemplate;
};

}  // namespace vg
