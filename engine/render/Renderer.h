#pragma once
// The frame's drawing: every enabled camera in order of depth (opaque, cutout, then transparent
// back to front), then the UI over the screen. A camera's callbacks (CameraHooks.h) run around
// its culling; a camera with image effects draws off-screen and its effects write the picture on
// (the post-processing stage). With anti-aliasing on (QualitySettings) the cameras draw the
// screen multisampled. With no GL context nothing is drawn and the scene data is untouched, but
// for what each camera would have drawn (MeshRenderer::IsVisible). Main thread only.

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/math/Bounds.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Runtime;
class GlDevice;
class PostProcessStage;
class Camera;
class Mesh;
struct FrameScene;
struct CameraFrame;
enum class RenderPass : int;

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Call with a GLES 3.0 context current; false when there is none (nothing will be drawn).
    bool AttachContext();
    // Frees the GPU copies; with contextLost the handles are only forgotten.
    void DetachContext(bool contextLost);
    bool HasContext() const { return _hasContext; }
    // After a lost and recreated context: rebuilds every program, mesh, texture and target from
    // the CPU-side data on the next frame.
    void RecreateGpuResources(bool oldContextAlive = false);

    // While suspended (the application in the background, no surface) frames draw nothing.
    void SetSuspended(bool suspended) { _suspended = suspended; }
    bool Suspended() const { return _suspended; }

    void SetScreenSize(int width, int height);
    int ScreenWidth() const { return _width; }
    int ScreenHeight() const { return _height; }

    // Adds the frame's drawing to the runtime (phase Render) under the name "Render".
    void Install(Runtime& runtime);
    void RenderFrame(Runtime& runtime);

    const RenderStats& Stats() const { return _stats; }
    // The most samples the driver multisamples with (anti-aliasing); 0 without a context.
    int MaxAntiAliasingSamples() const;

    // Draws the way frames were drawn before the sky moved last and opaque draws lost the alpha
    // test: the sky first, every world draw with the alpha-tested program. For comparing pictures.
    bool referencePasses = false;

    // The screen as last drawn (row 0 at the bottom); empty without a context.
    Texture2D ReadScreenPixels();
    Texture2D ReadPixels(const std::shared_ptr<RenderTexture>& target);
    // Writes the screen to a PNG file; false without a context or when the file fails.
    bool SaveScreenshot(const std::string& path);
    // Draws one camera of the current runtime off-screen now (into its target texture, else one of
    // the screen's size) and returns the pixels; null without a context.
    std::shared_ptr<Texture2D> CaptureCamera(Camera& camera);

private:
    Texture2D ReadBound(int width, int height);
    // Draws the camera into its target, through its image effects when it has any.
    void RenderCamera(Camera& camera, const FrameScene& scene);
    // Draws the camera into `into` (null: this frame's screen).
    void DrawCamera(Camera& camera, const FrameScene& scene, const std::shared_ptr<RenderTexture>& into);
    // Gathers, culls and sorts what the camera sees and sets up its viewport.
    CameraFrame BeginCamera(Camera& camera, const FrameScene& scene, const std::shared_ptr<RenderTexture>& into);
    void DrawOpaque(CameraFrame& frame);
    void DrawCutout(CameraFrame& frame);
    void DrawSky(CameraFrame& frame);
    void DrawTransparent(CameraFrame& frame);
    void DrawUi();
    void DrawItems(CameraFrame& frame, RenderPass pass);
    // Without a context: marks what each camera would have drawn.
    void CullWithoutDrawing(const FrameScene& scene);
    // A mesh's local box, kept until the mesh changes (for frames without a context).
    Bounds MeshBounds(const std::shared_ptr<Mesh>& mesh);
    struct KnownBounds {
        std::weak_ptr<Mesh> owner;
        uint64_t version = 0;
        Bounds bounds;
    };
    std::unordered_map<const Mesh*, KnownBounds> _bounds;
    std::unique_ptr<GlDevice> _device;
    std::unique_ptr<PostProcessStage> _post;
    RenderStats _stats;
    unsigned _screenFbo = 0;  // what cameras draw the screen into this frame (0: the screen)
    bool _hasContext = false;
    bool _suspended = false;
    int _width = 1, _height = 1;
    Runtime* _installedOn = nullptr;
};

}  // namespace engine
