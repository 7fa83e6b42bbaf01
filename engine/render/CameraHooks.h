#pragma once
// Components on a camera's entity that take part in that camera's drawing: callbacks around its
// culling, and image effects that take the camera's finished picture and write it on (through
// the renderer's post-processing stage). The renderer calls them only while they are active and
// enabled.

#include <memory>

#include "engine/core/Component.h"

namespace engine {

class Camera;
class Material;
class RenderTexture;

class CameraCallbacks : public Component {
public:
    // Before the camera's frustum is taken from its projection, and after it (before drawing).
    virtual void OnPreCull(Camera& /*camera*/) {}
    virtual void OnPreRender(Camera& /*camera*/) {}
};

// What an image effect draws with: temporary off-screen images and blits through a material.
class ImageBlitter {
public:
    virtual ~ImageBlitter() = default;
    // An off-screen image for this frame; give it back with ReleaseTemporary.
    virtual std::shared_ptr<RenderTexture> GetTemporary(int width, int height) = 0;
    virtual void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) = 0;
    // Binds an off-screen image to a texture slot of the material for the blits that follow.
    virtual void SetTexture(Material& material, const char* name,
                            const std::shared_ptr<RenderTexture>& texture) = 0;
    // Draws source over the whole of destination (null: the screen) through one pass of the
    // material's shader. A material of no post-processing shader copies.
    virtual void Blit(const std::shared_ptr<RenderTexture>& source,
                      const std::shared_ptr<RenderTexture>& destination, Material& material, int pass) = 0;
};

class ImageEffect : public Component {
public:
    // False lets the camera draw straight to its target this frame.
    virtual bool WantsImage() const { return true; }
    // Must write destination (null: the screen) from source.
    virtual void OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                               const std::shared_ptr<RenderTexture>& destination, ImageBlitter& blitter) = 0;
};

}  // namespace engine
