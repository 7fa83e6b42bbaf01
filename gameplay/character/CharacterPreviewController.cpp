/*
 * Shows one character model at a time and lets a drag turn it. UpdateCharacter stores the request,
 * clears the old model and builds the new one, and OnEnable repeats that from the stored request.
 * The cached component references belong to the current model and are emptied with it.
 */
#include "gameplay/character/CharacterPreviewController.h"

#include "engine/core/Runtime.h"
#include "engine/math/Quaternions.h"
#include "gameplay/character/PlayerBaseAnimationController.h"
#include "gameplay/character/PlayerModelRendersHolder.h"

namespace vg {

void CharacterPreviewController::Clear() {
    _characterRenders.Reset();
    _characterAnimator.Reset();
    _characterAmbientLightController.Reset();
    if (auto* model = _characterModel.Get()) engine::Runtime::Get().Destroy(model);
    _characterModel.Reset();
    // Undoes the turn left by dragging, so the next character starts from the same facing. The
    // stored view model is left alone because OnEnable needs it to rebuild.
    if (auto* parent = _characterPreviewParent.Get())
        parent->GetTransform().SetLocalRotation(engine::kIdentityRotation);
}

void CharacterPreviewController::UpdateCharacter(const CharacterPreviewViewModel& viewModel) {
    _currentPreviewViewModel = viewModel;
    Clear();
    engine::Entity* model =
        engine::Runtime::Get().Instantiate(viewModel.ModelTemplate, _characterHolder.Get());
    // All references are still empty from Clear at this point, so the light and colour calls do
    // nothing until a later update succeeds.
    if (!model) return;
    model->GetTransform().SetLocalScale(engine::Vector3(1));
    _characterModel = model;
    _characterAmbientLightController = model->GetComponentInChildren<PlayerAmbientLightController>(true);
    auto* renders = model->GetComponentInChildren<PlayerModelRendersHolder>(true);
    // A model without a renders holder gets one here, so the layer loop below can rely on having
    // it.
    if (!renders) renders = model->AddComponent<PlayerModelRendersHolder>();
    _characterRenders = renders;
    _characterAnimator = model->GetComponentInChildren<PlayerBaseAnimationController>(true);
    for (auto* r : renders->Renders()) r->GetEntity().layer = GetEntity().layer;
    if (auto* animator = _characterAnimator.Get()) {
        if (viewModel.CanFly)
            animator->StartFlying();
        else
            animator->StopFlying();
    }
}

void CharacterPreviewController::OnEnable() {
    if (_currentPreviewViewModel) UpdateCharacter(*_currentPreviewViewModel);
}

void CharacterPreviewController::OnDisable() {
    if (auto* parent = _characterPreviewParent.Get())
        parent->GetTransform().SetLocalRotation(engine::kIdentityRotation);
}

void CharacterPreviewController::OnDrag(engine::PointerEventData& data) {
    auto* parent = _characterPreviewParent.Get();
    if (!parent || _rotationSensitivity == 0) return;
    engine::Vector3 euler = parent->GetTransform().LocalEulerAngles();
    // The sensitivity is a divisor, so a larger value turns the model more slowly: a drag of 10 at
    // sensitivity 5 lowers y by 2.
    euler.y -= data.delta.x / _rotationSensitivity;
    parent->GetTransform().SetLocalEulerAngles(euler);
}

void CharacterPreviewController::ChangeAmbientLight(float light) {
    // The value is not kept here, so it has to be sent again after UpdateCharacter swaps the
    // model.
    if (auto* ambient = _characterAmbientLightController.Get()) ambient->UpdateAmbientLight(light);
}

void CharacterPreviewController::ChangeShaderMainColor(const engine::Vector4& color) {
    if (auto* ambient = _characterAmbientLightController.Get()) ambient->ChangeMainColor(color);
}

}  // namespace vg
