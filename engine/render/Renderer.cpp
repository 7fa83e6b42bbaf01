/*
 * Draws one frame of the loaded scenes, camera by camera, and then the UI. RenderFrame collects
 * the drawable components into a FrameScene, sorts the cameras by depth and sends each through
 * RenderCamera, which either draws straight to its target or routes the picture through image
 * effects. DrawCamera is the shared core: BeginCamera clears, culls and sorts into a CameraFrame,
 * and DrawItems then walks that list once per pass. GL state and the cached program and material
 * carry over from draw to draw, so the order of the steps matters. Without a context,
 * CullWithoutDrawing runs the same callbacks and culling so that visibility stays known.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/math/Frustum.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraHooks.h"
#include "engine/render/GlDevice.h"
#include "engine/render/ImageWriter.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessStage.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/StreamedGeometry.h"
#include "engine/render/UiDrawList.h"

namespace engine {

// What a frame draws, gathered once from the loaded scenes.
struct FrameScene {
    // These lists hold plain pointers into the entities' components and own nothing, so a
    // FrameScene is good for one frame or capture and must not be kept after it.
    std::vector<Camera*> cameras;
    std::vector<MeshRenderer*> meshes;
    std::vector<ParticleSystem*> particles;
    std::vector<LineRenderer*> lines;
};

namespace {

// Walks the entity tree depth first. An inactive or dying entity returns before its children are
// visited, which hides its whole subtree; a disabled component drops out alone. Parents come
// before children, and this order decides ties in the later stable sorts.
void Collect(const Entity& e, FrameScene& out) {
    if (!e.ActiveSelf() || e.IsDestroyPending()) return;
    for (const auto& c : e.Components()) {
        Component* p = c.get();
        if (!p->Enabled() || p->IsDestroyPending()) continue;
        // The casts form an else-if chain, so a component lands in one list at most and kinds not
        // named here are ignored.
        if (auto* m = dynamic_cast<MeshRenderer*>(p))
            out.meshes.push_back(m);
        else if (auto* cam = dynamic_cast<Camera*>(p))
            out.cameras.push_back(cam);
        else if (auto* ps = dynamic_cast<ParticleSystem*>(p))
            out.particles.push_back(ps);
        else if (auto* l = dynamic_cast<LineRenderer*>(p))
            out.lines.push_back(l);
    }
    for (const auto& child : e.Children()) Collect(*child, out);
}

// The active components of a camera's entity of one kind, in their order on the entity.
template <class T>
std::vector<T*> CameraComponents(const Camera& camera) {
    // Returns a fresh list, so the callers loop over their own copy and not over the entity's
    // component list while the hooks run.
    std::vector<T*> out;
    for (const auto& c : camera.GetEntity().Components())
        if (auto* hook = dynamic_cast<T*>(c.get()); hook && hook->IsActiveAndEnabled() && !hook->IsDestroyPending())
            out.push_back(hook);
    return out;
}

// The world-space box around a local box under a transform matrix.
Bounds TransformBounds(const Bounds& local, const Matrix4x4& m) {
    // The centre is transformed as a point (w = 1) and picks up the translation. The extents go
    // through the absolute values of the matrix axes with w = 0, which gives the half-size of the
    // axis-aligned box enclosing the turned one. Extents (1, 2, 3) turned 90 degrees about z
    // become (2, 1, 3); without the absolute values a component could come out negative.
    Vector3 c = Vector3(m * Vector4(local.center, 1));
    Matrix4x4 a(glm::abs(m[0]), glm::abs(m[1]), glm::abs(m[2]), Vector4(0));
    Vector3 e = Vector3(a * Vector4(local.extents, 0));
    return {c, e};
}

// The renderers of the scene a camera culling with `frustum` sees: on one of its layers, with a
// mesh to draw, inside the frustum (those outside it are counted as culled). `each` gets the
// renderer, its mesh, its model matrix and its box in the world.
template <class BoundsOf, class Each>
void CullMeshes(const Camera& camera, const std::vector<MeshRenderer*>& meshes,
                const std::array<Plane, 6>& frustum, RenderStats& stats, BoundsOf&& boundsOf, Each&& each) {
    // The layer and empty-mesh checks come before the frustum test and skip silently, so
    // renderersCulled counts just the renderers that failed the frustum test. The box comes from
    // boundsOf because frames with and without a context keep mesh boxes in different places.
    for (MeshRenderer* r : meshes) {
        const Entity& e = r->GetEntity();
        if (!camera.SeesLayer(e.layer)) continue;
        auto* filter = e.GetComponent<MeshFilter>();
        if (!filter || !filter->mesh || filter->mesh->vertices.empty()) continue;
        const Matrix4x4 model = r->GetTransform().LocalToWorldMatrix();
        const Bounds world = TransformBounds(boundsOf(filter->mesh), model);
        if (!TestPlanesAABB(frustum, world)) {
            ++stats.renderersCulled;
            continue;
        }
        each(*r, filter->mesh, model, world);
    }
}

// The numeric values are sent to the world program as u_mode, so they must stay in step with the
// shader source. Sky has a program of its own and does not send its value.
enum class ShaderMode { Unlit = 0, Chunk = 1, Model = 2, Water = 3, Sky = 4 };

// Picks the mode by the start of the shader's name. "Chunk/Water" has to be tested before "Chunk",
// since it begins with that too and would otherwise be drawn as a plain chunk. A name that matches
// no prefix is Unlit.
ShaderMode ModeOf(const std::string& shader) {
    auto starts = [&shader](const char* p) { return shader.rfind(p, 0) == 0; };
    if (starts("Chunk/Water")) return ShaderMode::Water;
    if (starts("Chunk")) return ShaderMode::Chunk;
    if (starts("Model")) return ShaderMode::Model;
    if (starts("Sky")) return ShaderMode::Sky;
    return ShaderMode::Unlit;
}

// Looks a value up in three steps: the material's own, then the shader global of the same name,
// then the caller's fallback. A global therefore reaches just the materials that do not set the
// key themselves.
float FloatValue(const Material& m, const std::string& key, float fallback) {
    if (m.HasFloat(key)) return m.GetFloat(key);
    if (auto g = Shader::GetGlobalFloat(key)) return *g;
    return fallback;
}
Vector4 ColorValue(const Material& m, const std::string& key, Vector4 fallback) {
    if (m.HasColor(key)) return m.GetColor(key);
    if (auto g = Shader::GetGlobalColor(key)) return *g;
    return fallback;
}
// Unlike the value lookups, a keyword is an OR: a material cannot switch off a keyword that is
// enabled globally.
bool KeywordOn(const Material& m, const std::string& k) {
    return m.IsKeywordEnabled(k) || Shader::IsKeywordEnabled(k);
}


// Built on first use and kept until the program ends, so draw items can hold its address, and the
// check for a repeated material sees the same pointer each time.
const Material& DefaultMaterial() {
    static const Material m(shaders::kUnlitColor);
    return m;
}
// The queue is set to transparent here because the queue, not the shader name, puts an item into
// the blended pass.
const Material& DefaultParticleMaterial() {
    static const Material m = [] {
        Material p(shaders::kParticlesAlpha);
        p.renderQueue = kQueueTransparent;
        return p;
    }();
    return m;
}

// One draw call to come: either a sub-mesh of a GPU mesh or a piece of streamed geometry. For
// streamed items mesh is null and stream is 0 or more; for mesh items stream is -1.
struct DrawItem {
    const Material* material = nullptr;
    const GlMesh* mesh = nullptr;
    size_t subMesh = 0;
    // An index rather than a pointer, because the vector of streamed geometry can reallocate while
    // it is still being filled.
    int stream = -1;  // index into the camera's streamed geometry
    Matrix4x4 model{1};
    int queue = 0;
    float distance = 0;
};

}  // namespace

enum class RenderPass : int { Opaque, Cutout, Sky, Transparent };

// The order a camera's passes draw in. The sky goes after the solid world, so the depth test skips
// every pixel the world covers; transparent draws blend over both.
constexpr RenderPass kPassOrder[] = {RenderPass::Opaque, RenderPass::Cutout, RenderPass::Sky,
                                     RenderPass::Transparent};
// The former order, the sky first, kept to compare pictures against.
constexpr RenderPass kReferencePassOrder[] = {RenderPass::Sky, RenderPass::Opaque, RenderPass::Cutout,
                                              RenderPass::Transparent};

// One camera's sorted draws and the values every world draw shares.
struct CameraFrame {
    std::vector<DrawItem> items;
    std::vector<StreamedGeometry> streamed;
    Matrix4x4 viewProj{1};
    Vector3 camPos{0};
    float curvature = 0, fogNear = 0, fogDelta = 0;
    Vector4 engineFog{0};
    // Starts null, so the first item drawn sets up its program and material in full. Code that
    // changes the GL program or blend state between passes would make this cache wrong.
    GlProgram* current = nullptr;  // the program and material last set up, across passes
    const Material* lastMaterial = nullptr;
};

namespace {

// Which pass draws an item: by its queue, as the items are sorted.
RenderPass PassOf(const DrawItem& item) {
    // The sky is recognised by its shader before the queue is looked at, so a sky material with a
    // transparent queue still draws in the sky pass. The remaining tests run from the highest
    // queue down, as a transparent queue also passes the cutout threshold.
    if (ModeOf(item.material->shader) == ShaderMode::Sky) return RenderPass::Sky;
    if (item.queue >= kQueueTransparent) return RenderPass::Transparent;
    if (item.queue >= kQueueCutout) return RenderPass::Cutout;
    return RenderPass::Opaque;
}

}  // namespace

Renderer::Renderer() = default;

Renderer::~Renderer() {
    // The pointer is compared with the current runtime before it is used, so a runtime that has
    // already been replaced or destroyed is not touched.
    if (_installedOn && Runtime::Current() == _installedOn) _installedOn->RemoveSystem("Render");
    // The post-processing stage was built on a reference to the device, so it goes first. GPU
    // objects are then released if a context is still attached.
    _post.reset();
    if (_device && _hasContext) _device->Release();
}

bool Renderer::AttachContext() {
    // glGetString returns null when no context is current, which makes it a cheap test for one.
    _hasContext = glGetString(GL_VERSION) != nullptr;
    if (_hasContext) {
        // The device and the stage are created once and kept over a later detach, so attaching
        // again reuses them with their old settings.
        if (!_device) _device = std::make_unique<GlDevice>(_stats);
        if (!_post) _post = std::make_unique<PostProcessStage>(*_device);
        // Empties errors left by earlier GL calls, so that they do not show up in the first
        // frame's glErrors.
        while (glGetError() != GL_NO_ERROR) {
        }
    }
    return _hasContext;
}

void Renderer::DetachContext(bool contextLost) {
    // Deleting handles takes GL calls on the context that made them. After a loss those handles
    // mean nothing and could match new objects in the next context, so they are dropped without GL
    // calls.
    if (_device) {
        if (contextLost)
            _device->Forget();
        else if (_hasContext)
            _device->Release();
    }
    _hasContext = false;
}

void Renderer::RecreateGpuResources(bool oldContextAlive) {
    // Without a device nothing was ever attached, so there is nothing to rebuild and this returns
    // without attaching; a first attach has to go through AttachContext.
    if (!_device) return;
    if (oldContextAlive && _hasContext)
        _device->Release();
    else
        _device->Forget();
    AttachContext();
}

int Renderer::MaxAntiAliasingSamples() const {
    if (!_hasContext) return 0;
    GLint samples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &samples);
    return samples;
}

void Renderer::SetScreenSize(int width, int height) {
    // Sizes below 1 become 1, so the aspect ratio never divides by zero. The camera class gets the
    // clamped numbers, which keeps both views of the screen size the same.
    _width = width > 0 ? width : 1;
    _height = height > 0 ? height : 1;
    Camera::SetScreenPixelSize(_width, _height);
}

void Renderer::Install(Runtime& runtime) {
    // Removing first makes a repeated install harmless: the frame is still drawn once. The
    // callback refers to both this renderer and the runtime, so the renderer must outlive its
    // registration; the destructor takes it out again.
    runtime.RemoveSystem("Render");
    runtime.AddSystem(FramePhase::Render, "Render", [this, &runtime] { RenderFrame(runtime); });
    _installedOn = &runtime;
}

void Renderer::RenderCamera(Camera& camera, const FrameScene& scene) {
    std::vector<ImageEffect*> effects = CameraComponents<ImageEffect>(camera);
    // Effects that do not want the image now are dropped up front. If that leaves none, the camera
    // draws directly and no temporary target is taken.
    std::erase_if(effects, [](const ImageEffect* e) { return !e->WantsImage(); });
    if (effects.empty()) {
        DrawCamera(camera, scene, camera.targetTexture);
        return;
    }
    const std::shared_ptr<RenderTexture>& target = camera.targetTexture;
    const int w = target ? target->Width() : _width, h = target ? target->Height() : _height;
    std::shared_ptr<RenderTexture> current = _post->GetTemporary(w, h);
    // Screen camera with anti-aliasing on: it draws into the shared multisampled buffer, so that
    // it builds on the earlier cameras' colour and depth. The blit then resolves the samples;
    // source and destination rectangles are equal because a multisampled blit cannot scale.
    if (!target && _screenFbo) {
        // Drawn anti-aliased over what the screen holds, then resolved into the effects' source.
        DrawCamera(camera, scene, nullptr);
        // Called for its binding: the texture's framebuffer becomes the draw target, and the next
        // line redirects just the read side.
        _device->FramebufferFor(current);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _screenFbo);
        glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        // A camera that keeps the colour under it (an overlay) starts from the screen's picture.
        const auto f = camera.clearFlags;
        if (!target && f != CameraClearFlags::SolidColor && f != CameraClearFlags::Skybox) {
            _device->FramebufferFor(current);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
            glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        DrawCamera(camera, scene, current);
    }
    // Each effect reads the previous picture and writes the next, and the last one writes the
    // camera's target (null for the screen). With two effects, the camera's image A goes to a
    // temporary B, A is released, then B goes to the target and is released.
    for (size_t i = 0; i < effects.size(); ++i) {
        const bool last = i + 1 == effects.size();
        // The destination is taken before the current image is released, so an effect is not
        // handed the same temporary as both source and destination.
        std::shared_ptr<RenderTexture> destination = last ? target : _post->GetTemporary(w, h);
        effects[i]->OnRenderImage(current, destination, *_post);
        ++_stats.imageEffects;
        _post->ReleaseTemporary(current);
        current = destination;
    }
    // Effects may leave other state behind, so the texture unit, depth test and depth writes are
    // put back for whatever draws next.
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
}

void Renderer::DrawCamera(Camera& camera, const FrameScene& scene, const std::shared_ptr<RenderTexture>& into) {
    CameraFrame frame = BeginCamera(camera, scene, into);
    // Set again for each camera, because the UI or an image effect may have changed it. GL_LEQUAL
    // lets a fragment at the same depth as the stored one pass, so a later draw on the same
    // surface still shows.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glActiveTexture(GL_TEXTURE0);
    // Both arrays must have the same length: the conditional then yields a reference to an array
    // that the loop can walk, while different lengths would not compile.
    const auto& order = referencePasses ? kReferencePassOrder : kPassOrder;
    for (RenderPass pass : order) {
        switch (pass) {
            case RenderPass::Opaque:
                DrawOpaque(frame);
                break;
            case RenderPass::Cutout:
                DrawCutout(frame);
                break;
            case RenderPass::Sky:
                DrawSky(frame);
                break;
            case RenderPass::Transparent:
                DrawTransparent(frame);
                break;
        }
    }
    // Unbinding the vertex array keeps later buffer bindings from being recorded into the last
    // mesh's. Depth writes go back on because the transparent pass turns them off and glClear
    // obeys the mask.
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void Renderer::DrawOpaque(CameraFrame& frame) {
    DrawItems(frame, RenderPass::Opaque);
}
void Renderer::DrawCutout(CameraFrame& frame) {
    DrawItems(frame, RenderPass::Cutout);
}
void Renderer::DrawSky(CameraFrame& frame) {
    DrawItems(frame, RenderPass::Sky);
}
void Renderer::DrawTransparent(CameraFrame& frame) {
    DrawItems(frame, RenderPass::Transparent);
}

// The order here is a contract with the camera's callbacks: bind and clear, OnPreCull, take the
// frustum, gather the items, OnPreRender, and then take the matrix to draw with.
CameraFrame Renderer::BeginCamera(Camera& camera, const FrameScene& scene,
                                  const std::shared_ptr<RenderTexture>& into) {
    GlDevice& dev = *_device;
    Camera* cam = &camera;
    if (into)
        dev.FramebufferFor(into);
    else
        glBindFramebuffer(GL_FRAMEBUFFER, _screenFbo);
    int vw = into ? into->Width() : _width;
    int vh = into ? into->Height() : _height;
    glViewport(0, 0, vw, vh);
    // glClear leaves depth alone while depth writes are off, so they are enabled before clearing.
    glDepthMask(GL_TRUE);
    // A skybox camera clears to the background colour as well, so the picture is defined even when
    // no sky item is drawn. The remaining flag values keep the colour that is already there.
    if (cam->clearFlags == CameraClearFlags::SolidColor || cam->clearFlags == CameraClearFlags::Skybox) {
        const Vector4& bg = cam->backgroundColor;
        glClearColor(bg.r, bg.g, bg.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (cam->clearFlags == CameraClearFlags::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    ++_stats.camerasRendered;

    // The camera's callbacks may cull with another projection than the one it draws with.
    const std::vector<CameraCallbacks*> callbacks = CameraComponents<CameraCallbacks>(*cam);
    for (CameraCallbacks* c : callbacks) c->OnPreCull(*cam);
    const float aspect = static_cast<float>(vw) / static_cast<float>(vh);
    const Matrix4x4 view = cam->ViewMatrix();
    // Taken after OnPreCull, so a projection set in that callback decides what is culled.
    const auto frustum = CalculateFrustumPlanes(cam->ProjectionMatrix(aspect) * view);
    const Transform& camT = cam->GetTransform();
    const Vector3 camPos = camT.Position();

    CameraFrame frame;
    auto& items = frame.items;
    auto& streamed = frame.streamed;
    const auto bounds = [&dev](const std::shared_ptr<Mesh>& mesh) { return dev.MeshBounds(mesh); };
    CullMeshes(
        *cam, scene.meshes, frustum, _stats, bounds,
        [&](MeshRenderer& r, const std::shared_ptr<Mesh>& mesh, const Matrix4x4& model, const Bounds& world) {
            // Returns null when the mesh has no GPU copy to draw; the renderer is then neither
            // counted as visible nor marked as seen.
            const GlMesh* gpu = dev.PrepareMesh(mesh);
            if (!gpu) return;
            ++_stats.renderersVisible;
            // Stamps the renderer with the current frame counter, which RenderFrame advances each
            // frame, so the mark goes stale by itself and needs no clearing.
            r._seenInFrame = MeshRenderer::FramesCulled();
            // Measured to the centre of the world box, not to the entity's origin, and shared by
            // all sub-meshes of the renderer.
            float dist = glm::length(world.center - camPos);
            for (size_t i = 0; i < gpu->subMeshes.size(); ++i) {
                // A sub-mesh without a material is not drawn.
                const auto& mats = r.sharedMaterials;
                const Material* mat = i < mats.size() ? mats[i].get() : nullptr;
                // Sub-meshes pair with materials by index. With three sub-meshes and two
                // materials, items 0 and 1 are drawn and the third is skipped.
                if (!mat || gpu->subMeshes[i].count == 0) continue;
                items.push_back({mat, gpu, i, -1, model, mat->renderQueue, dist});
            }
        });
    // Particles and lines are chosen by layer and by having something to draw, without a frustum
    // test, and they do not enter the visible or culled counts. Their model matrix is the
    // identity, so the generated vertices must already be in world space.
    for (ParticleSystem* ps : scene.particles) {
        if (!cam->SeesLayer(ps->GetEntity().layer) || ps->ParticleCount() == 0) continue;
        const Material* mat = ps->material ? ps->material.get() : &DefaultParticleMaterial();
        streamed.push_back(StreamedGeometry::ParticleQuads(*ps, camT));
        items.push_back({mat, nullptr, 0, static_cast<int>(streamed.size() - 1), Matrix4x4(1),
                         mat->renderQueue, glm::length(ps->GetTransform().Position() - camPos)});
    }
    for (LineRenderer* line : scene.lines) {
        // A line needs two points to have a segment.
        if (!cam->SeesLayer(line->GetEntity().layer) || line->positions.size() < 2) continue;
        const Material* mat = line->material ? line->material.get() : &DefaultMaterial();
        streamed.push_back(StreamedGeometry::LineStrip(*line, camPos));
        items.push_back({mat, nullptr, 0, static_cast<int>(streamed.size() - 1), Matrix4x4(1),
                         mat->renderQueue, glm::length(line->GetTransform().Position() - camPos)});
    }
    for (CameraCallbacks* c : callbacks) c->OnPreRender(*cam);
    // Both matrices are computed again, because OnPreRender may have put back a projection that
    // OnPreCull had changed for culling. Reusing the culling matrix would draw the picture with
    // the wrong view.
    const Matrix4x4 viewProj = cam->ProjectionMatrix(aspect) * cam->ViewMatrix();

    // Opaque and cutout front to back (less overdraw), transparent back to front.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        // The queue outranks distance. Within one transparent queue, distances 3 and 8 draw as 8,
        // 3; within an opaque one as 3, 8. Equal items keep the order they were gathered in, which
        // keeps overlapping draws from swapping between frames.
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.queue >= kQueueTransparent) return a.distance > b.distance;
        return a.distance < b.distance;
    });

    // Per-camera values every world draw shares.
    const RenderSettings& rs = RenderSettings::Current();
    const float curvature = Shader::GetGlobalFloat("_Curvature").value_or(0);
    // The fallbacks hang on the far plane: with a far plane at 100 the near value is 92.5, and
    // adding the delta of 7.5 gives 100 again.
    const float fogNear = Shader::GetGlobalFloat("_fogNearClipPlane").value_or(cam->farClipPlane - 7.5f);
    const float fogDelta = Shader::GetGlobalFloat("_fogDeltaClipPlane").value_or(7.5f);
    // The first component is 0 when fog is off and the mode plus one when it is on, so the mode
    // with value 0 can still be told from no fog.
    const Vector4 engineFog(rs.fog ? static_cast<float>(rs.fogMode) + 1 : 0, rs.fogStartDistance,
                            rs.fogEndDistance, rs.fogDensity);

    frame.viewProj = viewProj;
    frame.camPos = camPos;
    frame.curvature = curvature;
    frame.fogNear = fogNear;
    frame.fogDelta = fogDelta;
    frame.engineFog = engineFog;
    return frame;
}

// Goes through the whole sorted list and skips items of other passes, so the sort order holds
// within each pass. Program and material are set up again just when they change from the item
// before.
void Renderer::DrawItems(CameraFrame& frame, RenderPass pass) {
    GlDevice& dev = *_device;
    const RenderSettings& rs = RenderSettings::Current();
    const Matrix4x4& viewProj = frame.viewProj;
    const Vector3& camPos = frame.camPos;
    const float curvature = frame.curvature, fogNear = frame.fogNear, fogDelta = frame.fogDelta;
    const Vector4& engineFog = frame.engineFog;
    GlProgram* world = dev.World();
    // Opaque draws never fail the alpha test: their program has none.
    if (pass == RenderPass::Opaque && !referencePasses) {
        // When the opaque program is not available, the general world program stands in, so opaque
        // items are still drawn.
        if (GlProgram* opaque = dev.WorldOpaque()) world = opaque;
    }
    GlProgram* sky = dev.Sky();
    // References into the frame, not copies, so what one pass set up is still known to the next.
    GlProgram*& current = frame.current;
    const Material*& lastMaterial = frame.lastMaterial;
    for (const DrawItem& item : frame.items) {
        if (PassOf(item) != pass) continue;
        const Material& m = *item.material;
        const ShaderMode mode = ModeOf(m.shader);
        GlProgram* prog = mode == ShaderMode::Sky ? sky : world;
        if (!prog) continue;
        if (prog != current) {
            current = prog;
            // Uniforms belong to a program. After a switch, even the same material has to send its
            // values again, so the cached one is dropped.
            lastMaterial = nullptr;
            glUseProgram(prog->id);
            glUniformMatrix4fv(prog->Location("u_viewProj"), 1, GL_FALSE, &viewProj[0][0]);
            if (prog == world) {
                glUniform3fv(prog->Location("u_cameraPos"), 1, &camPos[0]);
                glUniform4fv(prog->Location("u_fogEngine"), 1, &engineFog[0]);
                glUniform4fv(prog->Location("u_fogColor"), 1, &rs.fogColor[0]);
            }
        }
        // Materials are compared by address, not by content: two equal materials are set up twice,
        // while neighbours sharing one skip the whole block.
        if (&m != lastMaterial) {
            lastMaterial = &m;
            const bool transparent = item.queue >= kQueueTransparent;
            const bool cutout = item.queue >= kQueueCutout && !transparent;
            const bool isSky = mode == ShaderMode::Sky;
            if (transparent) {
                glEnable(GL_BLEND);
                // Additive blending leaves the target's alpha alone. The ordinary case uses a
                // separate factor of one for source alpha, so coverage adds up: alpha 0.5 over an
                // opaque 1 gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
                if (m.shader == shaders::kParticlesAdditive)
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
                else
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            } else {
                glDisable(GL_BLEND);
            }
            // Transparent items and the sky are tested against depth but do not write it, so they
            // cannot hide what is drawn after them.
            glDepthMask(transparent || isSky ? GL_FALSE : GL_TRUE);
            // 0 draws both sides, 1 culls front faces and other values cull back faces. When
            // neither the material nor a global sets it, streamed geometry and the sky show both
            // sides and meshes cull the back.
            int cull = static_cast<int>(FloatValue(m, "_Cull", item.stream >= 0 || isSky ? 0.0f : 2.0f));
            if (cull == 0) {
                glDisable(GL_CULL_FACE);
            } else {
                glEnable(GL_CULL_FACE);
                glCullFace(cull == 1 ? GL_FRONT : GL_BACK);
            }
            if (isSky) {
                glUniform4fv(prog->Location("u_top"), 1,
                             &ColorValue(m, "_TopColor", Vector4(0.3f, 0.5f, 0.9f, 1))[0]);
                glUniform4fv(prog->Location("u_horizon"), 1,
                             &ColorValue(m, "_HorizonColor", Vector4(0.8f, 0.9f, 1, 1))[0]);
                glUniform4fv(prog->Location("u_bottom"), 1,
                             &ColorValue(m, "_BottomColor", Vector4(0.8f, 0.9f, 1, 1))[0]);
                // Held at 0.01 or more, so a zero or negative exponent does not reach the shader.
                glUniform1f(prog->Location("u_exponent"), std::max(0.01f, FloatValue(m, "_Exponent", 1)));
            } else {
                auto slot = m.textures.find("_MainTex");
                std::shared_ptr<Texture2D> tex;
                // Scale in the first two components and offset in the last two; (1, 1, 0, 0)
                // leaves the texture coordinates as they are when the material has no "_MainTex"
                // slot.
                Vector4 st(1, 1, 0, 0);
                if (slot != m.textures.end()) {
                    tex = slot->second.texture;
                    st = Vector4(slot->second.scale, slot->second.offset);
                }
                glBindTexture(GL_TEXTURE_2D, dev.TextureFor(tex));
                glUniform4fv(prog->Location("u_mainST"), 1, &st[0]);
                glUniform1i(prog->Location("u_mode"), static_cast<int>(mode));
                // Character models tint with "_MainColor" on top of "_Color".
                const Vector4 tint = m.GetColor("_Color", Vector4(1)) * m.GetColor("_MainColor", Vector4(1));
                // Both factors are read from the material itself, with white as the neutral
                // default; shader globals of the same names are not consulted.
                glUniform4fv(prog->Location("u_color"), 1, &tint[0]);
                // A factor per material: 0 keeps it flat under any global curvature, and the
                // default of 1 applies it in full.
                glUniform1f(prog->Location("u_curvature"), curvature * FloatValue(m, "_UseCurvature", 1));
                // Outside the cutout queue the threshold is -1, below any alpha value, so blended
                // pixels are not cut away.
                glUniform1f(prog->Location("u_cutoff"), cutout ? FloatValue(m, "_Cutoff", 0.5f) : -1.0f);
                glUniform1f(prog->Location("u_ambient"), FloatValue(m, "_AmbientLight", 1));
                glUniform4fv(prog->Location("u_waterColor"), 1,
                             &ColorValue(m, "_WaterColor", Vector4(1, 1, 1, 0.7f))[0]);
                glUniform2f(prog->Location("u_border"), FloatValue(m, "_BorderWidth", 0),
                            FloatValue(m, "_BorderStrength", 0.3f));
                glUniform3f(prog->Location("u_fogLinear"), KeywordOn(m, "FOG_ON") ? 1.0f : 0.0f, fogNear,
                            fogDelta);
            }
        }
        // Sent for each item, since the model matrix differs even between items that share a
        // material.
        glUniformMatrix4fv(prog->Location("u_model"), 1, GL_FALSE, &item.model[0][0]);
        if (item.stream >= 0) {
            const StreamedGeometry& s = frame.streamed[static_cast<size_t>(item.stream)];
            dev.DrawStreamed(s.vertices, s.indices);
        } else {
            // With a vertex array bound, the last argument of glDrawElements is a byte offset into
            // its index buffer and not a real pointer, hence the cast.
            const auto& range = item.mesh->subMeshes[item.subMesh];
            glBindVertexArray(item.mesh->vao);
            glDrawElements(GL_TRIANGLES, range.count, item.mesh->indexType,
                           reinterpret_cast<const void*>(range.offsetBytes));
        }
        ++_stats.drawCalls;
    }
}

void Renderer::RenderFrame(Runtime& runtime) {
    // Resets just the per-frame counts; the running totals are kept. This happens before the early
    // returns, so a suspended frame reports zeros.
    _stats.drawCalls = _stats.renderersVisible = _stats.renderersCulled = 0;
    _stats.camerasRendered = _stats.uiCommands = _stats.glErrors = 0;
    _stats.imageEffects = _stats.antiAliasingSamples = 0;
    // What this frame's cameras see is told afresh; a suspended frame sees nothing.
    ++MeshRenderer::FramesCulled();
    if (_suspended) return;
    FrameScene scene;
    for (Scene* s : runtime.LoadedScenes())
        for (const auto& root : s->Roots()) Collect(*root, scene);
    if (!_hasContext || !_device) {
        CullWithoutDrawing(scene);
        return;
    }
    // Counted after the early returns, so suspended frames and frames without a context do not
    // advance it.
    ++_stats.framesRendered;
    GlDevice& dev = *_device;

    // Cameras of equal depth keep their order in the scenes, which keeps their layering steady
    // from frame to frame.
    std::stable_sort(scene.cameras.begin(), scene.cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

    glFrontFace(GL_CW);  // our faces turn clockwise seen from outside
    // Clears and blits obey the scissor rectangle, so one left over from earlier drawing would
    // limit them to part of the target.
    glDisable(GL_SCISSOR_TEST);
    bool screenCleared = false;

    // With anti-aliasing the cameras draw the screen into a multisampled buffer, resolved into the
    // screen before the UI.
    const int samples = QualitySettings::AntiAliasing();
    // Stays 0 when anti-aliasing is off or no multisampled buffer is to be had; the cameras then
    // draw straight to the screen.
    _screenFbo = samples > 0 ? dev.MultisampledScreen(_width, _height, samples) : 0;
    if (_screenFbo) {
        _stats.antiAliasingSamples = dev.MultisampledScreenSamples();
        glBindFramebuffer(GL_FRAMEBUFFER, _screenFbo);
        glViewport(0, 0, _width, _height);
        glClearColor(0, 0, 0, 1);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    _post->BeginFrame(_screenFbo, _width, _height);

    for (Camera* cam : scene.cameras) {
        RenderCamera(*cam, scene);
        const auto f = cam->clearFlags;
        // Cameras that draw into a texture do not count here, as their clear did not touch the
        // screen.
        if (!cam->targetTexture && (f == CameraClearFlags::SolidColor || f == CameraClearFlags::Skybox))
            screenCleared = true;
    }
    if (_screenFbo) {
        // Resolved into an image of the buffer's own format (the screen's may lack alpha, and a
        // resolve cannot change formats), then drawn onto the screen.
        std::shared_ptr<RenderTexture> resolved = _post->GetTemporary(_width, _height);
        const GLuint resolvedFbo = dev.FramebufferFor(resolved);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _screenFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolvedFbo);
        glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        // From here a null destination must mean the real screen. Both this field and the stage's
        // own setting are reset before the copy, which would otherwise be written back into the
        // multisampled buffer.
        _screenFbo = 0;
        _post->SetScreen(0);
        Material copy(shaders::kPostCopy);
        _post->Blit(resolved, nullptr, copy, 0);
        _post->ReleaseTemporary(resolved);
        screenCleared = true;
    }
    _post->EndFrame();

    // The UI over the screen.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, _width, _height);
    if (!screenCleared) {
        glClearColor(0, 0, 0, 1);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    DrawUi();

    // Every 120 drawn frames, about two seconds at 60 frames per second.
    if (_stats.framesRendered % 120 == 0) dev.Sweep();
    // The loop is capped because glGetError can keep reporting errors, for example after the
    // context is lost, and would otherwise hang the frame.
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) ++_stats.glErrors;
}

// Follows the order BeginCamera uses: OnPreCull, frustum, marking, OnPreRender. Scripts therefore
// see the same sequence of callbacks with or without a context.
void Renderer::CullWithoutDrawing(const FrameScene& scene) {
    RenderStats uncounted;  // the statistics are those of drawn frames
    for (Camera* cam : scene.cameras) {
        const std::vector<CameraCallbacks*> callbacks = CameraComponents<CameraCallbacks>(*cam);
        for (CameraCallbacks* c : callbacks) c->OnPreCull(*cam);
        const int w = cam->targetTexture ? cam->targetTexture->Width() : _width;
        const int h = cam->targetTexture ? cam->targetTexture->Height() : _height;
        const float aspect = static_cast<float>(w) / static_cast<float>(std::max(h, 1));
        const auto frustum = CalculateFrustumPlanes(cam->ProjectionMatrix(aspect) * cam->ViewMatrix());
        CullMeshes(
            *cam, scene.meshes, frustum, uncounted,
            [this](const std::shared_ptr<Mesh>& mesh) { return MeshBounds(mesh); },
            [](MeshRenderer& r, const std::shared_ptr<Mesh>&, const Matrix4x4&, const Bounds&) {
                r._seenInFrame = MeshRenderer::FramesCulled();
            });
        for (CameraCallbacks* c : callbacks) c->OnPreRender(*cam);
    }
    // Forget the boxes of meshes that are gone, now and then.
    if (MeshRenderer::FramesCulled() % 120 == 0)
        std::erase_if(_bounds, [](const auto& entry) { return entry.second.owner.expired(); });
}

// Boxes are keyed by the mesh's address, which a new mesh may reuse after the old one is freed.
// The weak pointer catches that, as it no longer locks to the same mesh, and it does not keep a
// mesh alive. A new entry has an empty owner and so is computed at once.
Bounds Renderer::MeshBounds(const std::shared_ptr<Mesh>& mesh) {
    KnownBounds& known = _bounds[mesh.get()];
    if (known.owner.lock() != mesh || known.version != mesh->Version()) {
        mesh->RecalculateBounds();
        // The version is read after the recalculation, so a change of version made by that call
        // does not make the entry look out of date next time.
        known = {mesh, mesh->Version(), mesh->GetBounds()};
    }
    return known.bounds;
}

// Runs outside the frame loop and goes straight to DrawCamera, so the picture does not include the
// camera's image effects. The camera's callbacks still run, and the draws add to the current
// statistics.
std::shared_ptr<Texture2D> Renderer::CaptureCamera(Camera& camera) {
    Runtime* rt = Runtime::Current();
    if (!_hasContext || !_device || !rt) return nullptr;
    FrameScene scene;
    for (Scene* s : rt->LoadedScenes())
        for (const auto& root : s->Roots()) Collect(*root, scene);
    // Into its own target when it has one, else into a temporary one of the screen's size.
    auto previous = camera.targetTexture;
    auto target = previous ? previous : std::make_shared<RenderTexture>(_width, _height);
    // Set on the camera for the length of the draw, so callbacks that look at its target see the
    // one being drawn into; the earlier value is put back afterwards.
    camera.targetTexture = target;
    glFrontFace(GL_CW);
    glDisable(GL_SCISSOR_TEST);
    DrawCamera(camera, scene, target);
    camera.targetTexture = previous;
    auto image = std::make_shared<Texture2D>(ReadPixels(target));
    // Binds the screen again, so that later GL calls do not land in the captured target.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return image;
}

}  // namespace engine
