/*
 * Converts between world space and pixels for a camera: ViewMatrix places the world before the
 * eye, ProjectionMatrix maps it to clip space, and the two point conversions apply that pair or
 * its inverse. The pixel size comes from the target texture, or else from one screen size shared
 * by all cameras.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {
Vector2Int& ScreenPixels() {
    static Vector2Int size{1280, 720};
    return size;
}
}  // namespace

void Camera::SetScreenPixelSize(int width, int height) {
    // Sizes are kept at 1 or more because Aspect divides by the height and ScreenPointToRay by
    // both.
    ScreenPixels() = {width > 0 ? width : 1, height > 0 ? height : 1};
}

int Camera::PixelWidth() const {
    return targetTexture ? targetTexture->Width() : ScreenPixels().x;
}
int Camera::PixelHeight() const {
    return targetTexture ? targetTexture->Height() : ScreenPixels().y;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector4 eye = ViewMatrix() * Vector4(world, 1);
    Vector4 clip = ProjectionMatrix(Aspect()) * eye;
    // In perspective w is zero for a point level with the eye; the tiny value avoids dividing by
    // zero.
    float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    Vector2 ndc = Vector2(clip) / w;
    // Maps -1..1 to 0..size: on a 1280 pixel wide screen, ndc.x 0 gives 640. Eye z is negative in
    // front, hence the minus.
    return {(ndc.x + 1) * 0.5f * static_cast<float>(PixelWidth()),
            (ndc.y + 1) * 0.5f * static_cast<float>(PixelHeight()), -eye.z};
}

Ray Camera::ScreenPointToRay(const Vector2& pixel) const {
    Vector2 ndc(pixel.x / static_cast<float>(PixelWidth()) * 2 - 1,
                pixel.y / static_cast<float>(PixelHeight()) * 2 - 1);
    Matrix4x4 inv = glm::inverse(ProjectionMatrix(Aspect()) * ViewMatrix());
    // Depths -1 and 1 are GL's near and far planes, so the ray starts on the near plane and points
    // to the far one.
    Vector4 nearP = inv * Vector4(ndc, -1, 1), farP = inv * Vector4(ndc, 1, 1);
    Vector3 a = Vector3(nearP) / nearP.w, b = Vector3(farP) / farP.w;
    return Ray(a, b - a);
}

Camera* Camera::Main() {
    Runtime* rt = Runtime::Current();
    if (!rt) return nullptr;
    for (Camera* c : rt->FindObjectsOfType<Camera>())
        if (c->IsActiveAndEnabled() && !c->IsDestroyPending() && c->GetEntity().tag == "MainCamera") return c;
    return nullptr;
}

Matrix4x4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    // Rigid placement only: a scaled camera parent must not squash the view.
    Matrix4x4 world = glm::translate(Matrix4x4(1), t.Position()) * glm::mat4_cast(t.Rotation());
    // Our axes are left-handed with +z forward; GL looks down -z.
    return glm::scale(Matrix4x4(1), Vector3(1, 1, -1)) * glm::inverse(world);
}

Matrix4x4 Camera::ProjectionMatrix(float aspect) const {
    if (aspect <= 0) aspect = 1;
    float nearZ = nearClipPlane > 0 ? nearClipPlane : 0.01f;
    // Equal planes would make the projection divide by zero; near 0.3 with far 0.2 gives far 0.31.
    float farZ = farClipPlane > nearZ ? farClipPlane : nearZ + 0.01f;
    if (orthographic) {
        float h = orthographicSize;
        return glm::ortho(-h * aspect, h * aspect, -h, h, nearZ, farZ);
    }
    float fov = glm::clamp(fieldOfView, 1.0f, 179.0f);
    return glm::perspective(fov * kDeg2Rad, aspect, nearZ, farZ);
}

}  // namespace engine
