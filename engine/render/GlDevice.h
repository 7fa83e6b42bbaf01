#pragma once
// The GLES 3.0 side of the renderer: programs, and the GPU copies of meshes, textures and render
// targets, each uploaded once and again only when its CPU-side version changes. Internal to
// engine/render; the context must be current on the calling (main) thread.

#include <GLES3/gl3.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/UiDrawList.h"

namespace engine {

// The vertex layout of meshes and of streamed geometry.
struct GlVertex {
    Vector3 position;
    Vector3 normal;
    Color32 color;
    Vector2 uv;
    Vector2 uv2;
};

struct GlProgram {
    GLuint id = 0;
    std::map<std::string, GLint> locations;
    GLint Location(const std::string& name);
};

struct GlMesh {
    std::weak_ptr<Mesh> owner;
    uint64_t uploadedVersion = 0;
    uint64_t boundsVersion = 0;
    Bounds bounds;
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLenum indexType = GL_UNSIGNED_SHORT;
    struct Range {
        size_t offsetBytes = 0;
        GLsizei count = 0;
    };
    std::vector<Range> subMeshes;  // count 0: empty or invalid, not drawn
};

class GlDevice {
public:
    explicit GlDevice(RenderStats& stats) : _stats(stats) {}
    ~GlDevice() { Release(); }
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    // Deletes every GPU object (the context is still alive).
    void Release();
    // Drops every handle without deleting (the context that owned them is gone).
    void Forget();
    // Frees the GPU copies of meshes, textures and targets no one holds any more.
    void Sweep();

    // The mesh's bounds as of its current version, computed from its vertices.
    Bounds MeshBounds(const std::shared_ptr<Mesh>& mesh);
    // Uploads when new or changed; null when the mesh has nothing to draw.
    const GlMesh* PrepareMesh(const std::shared_ptr<Mesh>& mesh);
    GLuint TextureFor(const std::shared_ptr<Texture2D>& texture);  // white when none
    // Binds the target's framebuffer (0 for the screen).
    GLuint FramebufferFor(const std::shared_ptr<RenderTexture>& target);
    // The colour texture of the target (made when new or resized).
    GLuint ColorTextureFor(const std::shared_ptr<RenderTexture>& target);
    // A multisampled colour and depth buffer of the given size standing in for the screen while
    // cameras draw; 0 when the driver cannot make one. Samples are capped at the driver's maximum.
    GLuint MultisampledScreen(int width, int height, int samples);
    int MultisampledScreenSamples() const { return _msaa.samples; }

    GlProgram* World() { return Program(_world, "world", kWorld); }
    // The world program without the alpha test, for opaque draws.
    GlProgram* WorldOpaque() { return Program(_worldOpaque, "world-opaque", kWorldOpaque); }
    GlProgram* Sky() { return Program(_sky, "sky", kSky); }
    GlProgram* Ui() { return Program(_ui, "ui", kUi); }
    // The image-effect programs: bloom passes 0 to 2, and a copy for any other pass.
    GlProgram* Post(int bloomPass);
    // Draws the one triangle that covers the bound target (post-processing).
    void DrawFullScreen();

    // Draws triangles from vertices made this frame (particles, lines).
    void DrawStreamed(const std::vector<GlVertex>& vertices, const std::vector<uint32_t>& indices);
    void DrawUi(const std::vector<UiVertex>& vertices, const std::vector<uint32_t>& indices);

private:
    enum ProgramKind { kWorld, kWorldOpaque, kSky, kUi, kPostCopy, kBloom0, kBloom1, kBloom2, kProgramKinds };
    GlProgram* Program(std::unique_ptr<GlProgram>& slot, const char* name, ProgramKind kind);
    GlMesh& Entry(const std::shared_ptr<Mesh>& mesh);
    void Upload(GlMesh& gpu, const Mesh& mesh);

    struct GlTexture {
        std::weak_ptr<Texture2D> owner;
        uint64_t version = 0;
        GLuint id = 0;
    };
    struct GlTarget {
        std::weak_ptr<RenderTexture> owner;
        uint64_t version = 0;
        GLuint fbo = 0, color = 0, depth = 0;
    };
    struct GlMultisampled {
        int width = 0, height = 0, samples = 0;
        GLuint fbo = 0, color = 0, depth = 0;
        bool failed = false;  // this size and sample count could not be made
    };
    void DeleteMesh(GlMesh& m);
    GlTarget& TargetFor(const std::shared_ptr<RenderTexture>& target);
    static void DeleteTarget(GlTarget& t);
    void DeleteMultisampled();

    RenderStats& _stats;
    std::map<const Mesh*, GlMesh> _meshes;
    std::map<const Texture2D*, GlTexture> _textures;
    std::map<const RenderTexture*, GlTarget> _targets;
    std::unique_ptr<GlProgram> _world, _worldOpaque, _sky, _ui, _postCopy, _bloom0, _bloom1, _bloom2;
    GlMultisampled _msaa;
    GLuint _postVao = 0;
    bool _programFailed[kProgramKinds] = {};
    GLuint _white = 0;
    GLuint _streamVao = 0, _streamVbo = 0, _streamIbo = 0;
    GLuint _uiVao = 0, _uiVbo = 0, _uiIbo = 0;
};

}  // namespace engine
