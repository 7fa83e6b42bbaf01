#include "world/effects/ChangeCameraCulling.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Entity.h"
#include "engine/render/Camera.h"

namespace vg {

void ChangeCameraCulling::OnStart() {
    if (!_camera.Get()) _camera = GetEntity().GetComponent<engine::Camera>();
}

engine::Matrix4x4 ChangeCameraCulling::CullingProjection(float aspect) const {
    const engine::Camera* camera = _camera.Get();
    const float nearPlane = camera ? camera->nearClipPlane : 0.3f;
    const float farPlane = camera ? camera->farClipPlane : 1000.f;
    return glm::perspective(glm::radians(_cullingFov), aspect, nearPlane, farPlane);
}

void ChangeCameraCulling::OnPreCull() {
    engine::Camera* camera = _camera.Get();
    if (!camera || !IsActiveAndEnabled() || _swapped || camera->orthographic) return;
    // The camera's projection is perspective(fov, aspect, near, far): swapping the angle swaps
    // the projection for the same aspect and planes.
    _drawFov = camera->fieldOfView;
    camera->fieldOfView = _cullingFov;
    _swapped = true;
}

void ChangeCameraCulling::OnPreRender() {
    if (!_swapped) return;
    _swapped = false;
    if (engine::Camera* camera = _camera.Get()) camera->fieldOfView = _drawFov;
}

void ChangeCameraCulling::OnDisable() {
    // Never leave the camera drawing with the culling angle.
    OnPreRender();
}

}  // namespace vg
