#pragma once
// The renderer's post-processing stage: a camera with image effects draws into an off-screen
// image, and the effects write it on, one into the next, the last into the camera's target (or
// the screen). Temporary images are kept by size between frames and dropped once a frame goes by
// without them. Internal to engine/render; main thread, context current.

#include <GLES3/gl3.h>

#include <memory>
#include <vector>

#include "engine/render/CameraHooks.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class GlDevice;

class PostProcessStage : public ImageBlitter {
public:
    explicit PostProcessStage(GlDevice& device) : _device(device) {}

    // What "the screen" is this frame: the default framebuffer, or the multisampled buffer that
    // stands in for it.
    void BeginFrame(GLuint screenFbo, int screenWidth, int screenHeight);
    void SetScreen(GLuint screenFbo) { _screenFbo = screenFbo; }
    // Drops the temporaries no one asked for this frame.
    void EndFrame();
    int TemporariesHeld() const { return static_cast<int>(_temporaries.size()); }

    std::shared_ptr<RenderTexture> GetTemporary(int width, int height) override;
    void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) override;
    void SetTexture(Material& material, const char* name, const std::shared_ptr<RenderTexture>& texture) override;
    void Blit(const std::shared_ptr<RenderTexture>& source, const std::shared_ptr<RenderTexture>& destination,
              Material& material, int pass) override;

    // Binds destination (null: this frame's screen) and sets the viewport to it.
    void BindTarget(const std::shared_ptr<RenderTexture>& destination);

private:
    struct Temporary {
        std::shared_ptr<RenderTexture> texture;
        bool inUse = false;
        bool usedThisFrame = false;
    };
    GlDevice& _device;
    std::vector<Temporary> _temporaries;
    GLuint _screenFbo = 0;
    int _screenWidth = 1, _screenHeight = 1;
};

}  // namespace engine
