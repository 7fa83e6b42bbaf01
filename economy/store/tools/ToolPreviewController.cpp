/*
 * Shows one tool model at a time under a holder and turns it by dragging. UpdateTool remembers the
 * template, so OnEnable can build the model anew; a drag turns the parent, not the model, and each
 * reset puts that parent back to no rotation.
 */
#include "economy/store/tools/ToolPreviewController.h"

#include "engine/core/Runtime.h"
#include "engine/math/Quaternions.h"
#include "engine/ui/PointerEventData.h"

namespace vg {

namespace {

// The preview's camera sees only its own layer.
void SetLayer(engine::Entity& entity, int layer) {
    entity.layer = layer;
    for (const auto& child : entity.Children()) SetLayer(*child, layer);
}

}  // namespace

void ToolPreviewController::UpdateTool(const std::string& modelTemplate) {
    if (modelTemplate.empty()) {
        ResetPreview();
        return;
    }
    _currentToolModelTemplate = modelTemplate;
    // Removes the former model first, so two never overlap in the holder.
    ResetPreview();
    engine::Entity* model = engine::Runtime::Get().Instantiate(modelTemplate, _toolHolder.Get());
    if (!model) return;
    model->GetTransform().SetLocalScale(engine::Vector3(1));
    // Includes the model's children, or parts of it would stay out of the camera's view.
    SetLayer(*model, GetEntity().layer);
    _toolModel = model;
}

void ToolPreviewController::ResetPreview() {
    if (auto* model = _toolModel.Get()) engine::Runtime::Get().Destroy(model);
    _toolModel.Reset();
    if (auto* parent = _toolPreviewParent.Get()) parent->GetTransform().SetLocalRotation(engine::kIdentityRotation);
}

void ToolPreviewController::OnEnable() {
    if (!_currentToolModelTemplate.empty()) UpdateTool(_currentToolModelTemplate);
}

void ToolPreviewController::OnDisable() {
    if (auto* parent = _toolPreviewParent.Get()) parent->GetTransform().SetLocalRotation(engine::kIdentityRotation);
}

void ToolPreviewController::OnDrag(engine::PointerEventData& data) {
    auto* parent = _toolPreviewParent.Get();
    if (!parent || _rotationSensitivity == 0) return;
    engine::Vector3 euler = parent->GetTransform().LocalEulerAngles();
    // A larger sensitivity turns slower: at 5, a drag of 50 to the right lowers y by 10 degrees.
    // Zero is refused above because it divides here.
    euler.y -= data.delta.x / _rotationSensitivity;
    parent->GetTransform().SetLocalEulerAngles(euler);
}

}  // namespace vg
