/*
 * Adds a fixed turn every frame and resets the rotation on enabling and disabling, so each showing
 * starts from the same angle.
 */
#include "app/windows/Spinner.h"

#include "engine/core/Transform.h"

namespace vg {

void Spinner::OnEnable() {
    GetTransform().SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
}

void Spinner::OnDisable() {
    GetTransform().SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
}

void Spinner::OnFrame() {
    GetTransform().Rotate(_spin);
}

}  // namespace vg
