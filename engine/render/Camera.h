#pragma once
// A camera component: perspective (or orthographic) view from its entity along +z. Cameras draw
// in order of depth; a camera that clears only depth is an overlay over the ones before it.

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/math/Ray.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  // half the view height in world units
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Vector4 backgroundColor{0.19f, 0.3f, 0.47f, 1};
    uint32_t cullingMask = 0xffffffffu;  // bit n draws entities of layer n
    float depth = 0;
    std::shared_ptr<RenderTexture> targetTexture;  // none: the screen

    // The enabled camera tagged "MainCamera" in the current runtime, else null.
    static Camera* Main();

    bool SeesLayer(int layer) const {
        return layer >= 0 && layer < 32 && (cullingMask & (1u << static_cast<unsigned>(layer))) != 0;
    }
    // World to GL eye space (right-handed, looking down -z).
    Matrix4x4 ViewMatrix() const;
    Matrix4x4 ProjectionMatrix(float aspect) const;

    // The pixels this camera draws to: its target texture, else the screen.
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const { return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()); }
    // Pixels from the bottom-left; z of WorldToScreenPoint is the distance in front of the camera
    // (negative behind it).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // From the near plane through the pixel.
    Ray ScreenPointToRay(const Vector2& pixel) const;

    // The screen size cameras without a target draw to; the renderer keeps it current.
    static void SetScreenPixelSize(int width, int height);
};

}  // namespace engine
