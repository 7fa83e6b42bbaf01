/*
 * Keeps OpenGL ES copies of meshes, textures and render targets in step with their CPU-side
 * objects, builds shader programs on first use, and issues streamed, UI and full-screen draws. The
 * three caches are keyed by object address and hold a weak owner and a version; a lookup refreshes
 * the entry when either no longer matches, and Sweep drops entries whose owner is gone. Lookups
 * that build something change GL bindings, so callers should set program, framebuffer and textures
 * after them, just before drawing. Release deletes the objects and ends in Forget, which returns
 * the device to its initial state.
 */
#include "engine/render/GlDevice.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/render/GlShaderSources.h"

namespace engine {
namespace {

// Returns 0 on failure after logging the driver's message, cut to fit the 1024-byte buffer;
// otherwise the caller owns the shader and must delete it.
GLuint Compile(GLenum type, const char* source, const char* name) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error(fmt::format("Renderer: shader {} does not compile: {}", name, log));
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Records into whatever vertex array is bound and ties the attributes to the buffer then bound to
// GL_ARRAY_BUFFER, so both must be bound first. The attribute numbers match the layout locations
// in the shader sources; the colour bytes are normalized, so 255 reaches the shader as 1.0.
void SetVertexLayout() {
    const auto stride = static_cast<GLsizei>(sizeof(GlVertex));
    auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(GlVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(GlVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(GlVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(GlVertex, uv)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(GlVertex, uv2)));
}

}  // namespace

// A name the program lacks is cached too, as -1, so the driver is asked once per name; glUniform
// calls ignore location -1.
GLint GlProgram::Location(const std::string& name) {
    auto it = locations.find(name);
    if (it != locations.end()) return it->second;
    GLint loc = glGetUniformLocation(id, name.c_str());
    locations.emplace(name, loc);
    return loc;
}

// Builds the program on first request and afterwards returns the one in the slot. A failure is
// remembered per kind and gives null until Forget clears it, so callers must handle null. Only a
// build makes the program current; a cached result leaves the current program alone.
GlProgram* GlDevice::Program(std::unique_ptr<GlProgram>& slot, const char* name, ProgramKind kind) {
    if (slot) return slot.get();
    if (_programFailed[kind]) return nullptr;
    const bool isWorld = kind == kWorld || kind == kWorldOpaque;
    // Relies on the post kinds standing together in the enum, from kPostCopy to kBloom2.
    const bool isPost = kind >= kPostCopy && kind <= kBloom2;
    const char* vs = isWorld  ? glsl::kWorldVertex
                     : isPost ? glsl::kPostVertex
                     : kind == kSky ? glsl::kSkyVertex
                                    : glsl::kUiVertex;
    // GLSL wants the #version line first, so the world and post fragment sources leave it out and
    // get it here, followed by their defines. The pass number comes from the enum distance:
    // kBloom1 - kBloom0 gives PASS 1, while the copy gets -1 and falls to the shader's last
    // branch.
    std::string fs;
    if (isWorld)
        fs = std::string("#version 300 es\n") + (kind == kWorld ? "#define ALPHA_TEST\n" : "") +
             glsl::kWorldFragment;
    else if (isPost)
        fs = fmt::format("#version 300 es\n#define PASS {}\n", kind == kPostCopy ? -1 : kind - kBloom0) +
             glsl::kPostFragment;
    else
        fs = kind == kSky ? glsl::kSkyFragment : glsl::kUiFragment;
    // Both stages are compiled even if the first fails, so one run logs the errors of both.
    GLuint v = Compile(GL_VERTEX_SHADER, vs, name), f = Compile(GL_FRAGMENT_SHADER, fs.c_str(), name);
    GLuint p = 0;
    if (v && f) {
        p = glCreateProgram();
        glAttachShader(p, v);
        glAttachShader(p, f);
        glLinkProgram(p);
        GLint ok = 0;
        glGetProgramiv(p, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[1024] = {};
            glGetProgramInfoLog(p, sizeof log, nullptr, log);
            Log::Error(fmt::format("Renderer: program {} does not link: {}", name, log));
            glDeleteProgram(p);
            p = 0;
        }
    }
    // A linked program keeps its attached shaders alive, so deleting them here only gives up our
    // handles; they go when the program is deleted.
    if (v) glDeleteShader(v);
    if (f) glDeleteShader(f);
    if (!p) {
        _programFailed[kind] = true;  // logged once, then its draws are skipped
        return nullptr;
    }
    ++_stats.programBuilds;
    slot = std::make_unique<GlProgram>();
    slot->id = p;
    // glUniform1i acts on the current program, hence the bind first. Sampler units are stored in
    // the program, so setting them once is enough: unit 0 for the main texture and unit 1 for the
    // bloom texture. Passes that don't read u_bloomTex ignore the second call.
    glUseProgram(p);
    glUniform1i(slot->Location("u_mainTex"), 0);
    if (isPost) glUniform1i(slot->Location("u_bloomTex"), 1);
    return slot.get();
}

// Finds or creates the cache entry. The address alone can't identify a mesh, since a new one may
// reuse a freed address, so the weak owner is compared as well. The reference stays valid until
// Sweep, Release or Forget erases the entry, because std::map doesn't move its nodes.
GlMesh& GlDevice::Entry(const std::shared_ptr<Mesh>& mesh) {
    GlMesh& e = _meshes[mesh.get()];
    if (e.owner.lock() != mesh) {
        // A new mesh, or a new one at the address of a freed one.
        DeleteMesh(e);
        // The old GL objects must be deleted before this reset, which would otherwise lose their
        // names. The versions return to 0, so a mesh at a non-zero version gets new bounds and a
        // new upload.
        e = GlMesh{};
        e.owner = mesh;
    }
    return e;
}

// Needs a non-null mesh. It has its own version field, so bounds can be computed without
// uploading, and an upload doesn't mark them as current. An empty mesh gets default bounds.
Bounds GlDevice::MeshBounds(const std::shared_ptr<Mesh>& mesh) {
    GlMesh& e = Entry(mesh);
    if (e.boundsVersion != mesh->Version()) {
        e.boundsVersion = mesh->Version();
        e.bounds = {};
        if (!mesh->vertices.empty()) {
            Vector3 lo = mesh->vertices[0], hi = lo;
            // Walks every vertex, including those that are only collided with. Corners (0,0,0) and
            // (2,4,6) give a centre of (1,2,3) and half-sizes of (1,2,3).
            for (const auto& v : mesh->vertices) {
                lo = glm::min(lo, v);
                hi = glm::max(hi, v);
            }
            e.bounds = {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
        }
    }
    return e.bounds;
}

// Call it before each draw of a mesh: it costs a map lookup and a version compare when nothing
// changed. Don't keep the pointer past a Sweep, which may erase the entry.
const GlMesh* GlDevice::PrepareMesh(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh) return nullptr;
    GlMesh& e = Entry(mesh);
    if (e.uploadedVersion != mesh->Version()) Upload(e, *mesh);
    return e.vao ? &e : nullptr;
}

void GlDevice::Upload(GlMesh& gpu, const Mesh& mesh) {
    // Recorded before the early return below, so a mesh with nothing to draw isn't tried again
    // until its version changes. The old ranges are cleared for the same reason: none may outlive
    // the data they described.
    gpu.uploadedVersion = mesh.Version();
    gpu.subMeshes.clear();
    // Vertices only collided with are not uploaded, nor the parts that use them.
    const size_t n = mesh.DrawnVertexCount();
    if (n == 0) return;
    ++_stats.meshUploads;
    // Channels of the wrong length are treated as absent rather than read past their end.
    bool hasNormals = mesh.normals.size() == n, hasColors = mesh.colors.size() == n;
    bool hasUv = mesh.uv.size() == n, hasUv2 = mesh.uv2.size() == n;
    // The packed channels serve only as a fallback when the plain ones don't have n entries.
    bool packedUv = !hasUv && mesh.packedUv.size() == n, packedUv2 = !hasUv2 && mesh.packedUv2.size() == n;
    std::vector<GlVertex> verts(n);
    for (size_t i = 0; i < n; ++i) {
        GlVertex& v = verts[i];
        v.position = mesh.vertices[i];
        v.normal = hasNormals ? mesh.normals[i] : Vector3(0, 1, 0);
        v.color = hasColors ? mesh.colors[i] : Color32{255, 255, 255, 255};
        v.uv = hasUv ? mesh.uv[i] : packedUv ? mesh.packedUv[i].Get() : Vector2(0);
        v.uv2 = hasUv2 ? mesh.uv2[i] : packedUv2 ? mesh.packedUv2[i].Get() : Vector2(0);
    }
    // The narrow path casts indices to 16 bits, so Uses32BitIndices must be true whenever a drawn
    // index exceeds 65535.
    const bool wide = mesh.Uses32BitIndices();
    gpu.indexType = wide ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT;
    std::vector<uint32_t> wideIdx;
    std::vector<uint16_t> shortIdx;
    size_t total = 0;
    for (size_t s = 0; s < mesh.subMeshes.size(); ++s) {
        const auto& list = mesh.subMeshes[s];
        GlMesh::Range r;
        // Offset into the shared index buffer. After a first sub-mesh of 6 indices the second
        // starts at byte 12 with 16-bit indices, or 24 with 32-bit ones. Skipped sub-meshes add
        // nothing to the total.
        r.offsetBytes = total * (wide ? 4 : 2);
        // Tells valid triangles from drawable ones. With 8 vertices of which 4 are drawn, {0,1,6}
        // is whole but not drawn and is skipped silently, while {0,1,9} is neither and logs a
        // warning. A list whose length isn't a multiple of three is skipped with the warning too;
        // an empty list passes with count 0.
        bool whole = list.size() % 3 == 0, drawn = whole;
        for (uint32_t i : list) {
            drawn = drawn && i < n;
            whole = whole && i < mesh.vertices.size();
        }
        if (whole && !drawn) {
            // A part only collided with: nothing draws it.
        } else if (!drawn) {
            Log::Warning(
                fmt::format("Renderer: mesh '{}' sub-mesh {} has indices outside its {} vertices; skipped",
                            mesh.name, s, n));
        } else {
            r.count = static_cast<GLsizei>(list.size());
            for (uint32_t i : list) {
                if (wide)
                    wideIdx.push_back(i);
                else
                    shortIdx.push_back(static_cast<uint16_t>(i));
            }
            total += list.size();
        }
        // Pushed for skipped sub-meshes as well, with count 0, so that an index into this list
        // matches the index in mesh.subMeshes.
        gpu.subMeshes.push_back(r);
    }
    // Later uploads keep the same names and only replace the buffer contents.
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ibo);
    }
    GLenum usage = mesh.dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    // The vertex array must be bound before the index buffer, because it stores that binding;
    // draws can then bind the vertex array alone.
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(GlVertex)), verts.data(),
                 usage);
    SetVertexLayout();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    if (wide)
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(wideIdx.size() * 4), wideIdx.data(),
                     usage);
    else
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(shortIdx.size() * 2), shortIdx.data(),
                     usage);
    // Unbound so that a later index buffer binding can't replace the one stored for this mesh.
    glBindVertexArray(0);
}

// The pixel count is checked because glTexImage2D reads width x height x 4 bytes from the pointer
// without knowing the array's length. A mismatch gives the white texture. The result is bound only
// if it was just created or uploaded, so callers must bind it themselves.
GLuint GlDevice::TextureFor(const std::shared_ptr<Texture2D>& texture) {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0 ||
        texture->Pixels().size() !=
            static_cast<size_t>(texture->Width()) * static_cast<size_t>(texture->Height())) {
        if (!_white) {
            glGenTextures(1, &_white);
            glBindTexture(GL_TEXTURE_2D, _white);
            const uint8_t px[4] = {255, 255, 255, 255};
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
            // The default minifying filter expects mipmaps, and a texture without them would be
            // incomplete, so the filter must be set even for a single pixel.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        }
        return _white;
    }
    GlTexture& e = _textures[texture.get()];
    // The same address check as for meshes: a new owner discards the old texture and starts from
    // version 0.
    if (e.owner.lock() != texture) {
        if (e.id) glDeleteTextures(1, &e.id);
        e = GlTexture{};
        e.owner = texture;
    }
    if (e.version != texture->Version()) {
        e.version = texture->Version();
        ++_stats.textureUploads;
        if (!e.id) glGenTextures(1, &e.id);
        glBindTexture(GL_TEXTURE_2D, e.id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture->Width(), texture->Height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, texture->Pixels().data());
        // Filter and wrap are read only along with a new version, so changing them takes effect at
        // the next version change. Only level 0 is uploaded, hence no mipmap filters.
        GLint filter = texture->filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        GLint wrap = texture->wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }
    return e.id;
}

// Needs a non-null target. A version change rebuilds everything, so the earlier contents are lost.
// A build leaves the new framebuffer bound, even when reached through ColorTextureFor, so fetch
// source textures before binding the framebuffer to draw into.
GlDevice::GlTarget& GlDevice::TargetFor(const std::shared_ptr<RenderTexture>& target) {
    GlTarget& e = _targets[target.get()];
    if (e.owner.lock() != target || e.version != target->Version()) {
        DeleteTarget(e);
        e = GlTarget{};
        e.owner = target;
        e.version = target->Version();
        glGenTextures(1, &e.color);
        glBindTexture(GL_TEXTURE_2D, e.color);
        // The null pointer allocates storage without filling it, so the contents are undefined
        // until the target is cleared or drawn.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, target->Width(), target->Height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Image effects sample their sources past the edges.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenRenderbuffers(1, &e.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, e.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, target->Width(), target->Height());
        glGenFramebuffers(1, &e.fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, e.fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, e.color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, e.depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            Log::Error(fmt::format("Renderer: render target '{}' is incomplete", target->name));
    }
    return e;
}

GLuint GlDevice::FramebufferFor(const std::shared_ptr<RenderTexture>& target) {
    if (!target) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return 0;
    }
    GlTarget& e = TargetFor(target);
    // Needed even after TargetFor, which binds the framebuffer only when it builds one.
    glBindFramebuffer(GL_FRAMEBUFFER, e.fbo);
    return e.fbo;
}

GLuint GlDevice::ColorTextureFor(const std::shared_ptr<RenderTexture>& target) {
    return target ? TargetFor(target).color : 0;
}

// Keeps one buffer at a time and rebuilds it when the size or sample count changes. A build ends
// with the screen's framebuffer bound, so the caller must bind the returned one.
GLuint GlDevice::MultisampledScreen(int width, int height, int samples) {
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Capped before the comparison below: if 8 samples are asked of a driver that allows 4, then 4
    // is stored, and the next request for 8 still matches.
    samples = std::min(samples, static_cast<int>(maxSamples));
    if (samples < 2) return 0;
    GlMultisampled& m = _msaa;
    if (m.width == width && m.height == height && m.samples == samples) return m.failed ? 0 : m.fbo;
    DeleteMultisampled();
    m.width = width;
    m.height = height;
    m.samples = samples;
    glGenRenderbuffers(1, &m.color);
    glBindRenderbuffer(GL_RENDERBUFFER, m.color);
    // Colour and depth must have the same sample count and size for the framebuffer to be
    // complete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &m.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, m.depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &m.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, m.fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m.color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m.depth);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Log::Warning(fmt::format("Renderer: no {}-sample screen buffer; drawing without anti-aliasing", samples));
        // DeleteMultisampled resets the whole record, so the request is saved and written back
        // with the failed flag. The same request then returns 0 at once, while another size or
        // sample count gets a new attempt.
        const int w = m.width, h = m.height, n = m.samples;
        DeleteMultisampled();
        m.width = w;
        m.height = h;
        m.samples = n;
        m.failed = true;
        return 0;
    }
    return m.fbo;
}

void GlDevice::DeleteMultisampled() {
    if (_msaa.fbo) glDeleteFramebuffers(1, &_msaa.fbo);
    if (_msaa.color) glDeleteRenderbuffers(1, &_msaa.color);
    if (_msaa.depth) glDeleteRenderbuffers(1, &_msaa.depth);
    _msaa = GlMultisampled{};
}

GlProgram* GlDevice::Post(int bloomPass) {
    switch (bloomPass) {
        case 0:
            return Program(_bloom0, "bloom-bright", kBloom0);
        case 1:
            return Program(_bloom1, "bloom-blur", kBloom1);
        case 2:
            return Program(_bloom2, "bloom-combine", kBloom2);
        default:
            return Program(_postCopy, "post-copy", kPostCopy);
    }
}

// Uses the current program, which should be a post program. Vertex indices 0, 1 and 2 become clip
// positions (-1,-1), (3,-1) and (-1,3), a triangle large enough to contain the whole viewport.
void GlDevice::DrawFullScreen() {
    // The triangle's corners come from the vertex index; GLES still wants a vertex array bound.
    if (!_postVao) glGenVertexArrays(1, &_postVao);
    glBindVertexArray(_postVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

// Draws with the current program and textures. The indices are 32-bit and aren't checked here, so
// each must be below vertices.size().
void GlDevice::DrawStreamed(const std::vector<GlVertex>& vertices, const std::vector<uint32_t>& indices) {
    if (vertices.empty() || indices.empty()) return;
    // The layout and the index buffer binding are recorded once; the buffer names never change
    // while the vertex array lives, so later calls only refill them.
    if (!_streamVao) {
        glGenVertexArrays(1, &_streamVao);
        glGenBuffers(1, &_streamVbo);
        glGenBuffers(1, &_streamIbo);
        glBindVertexArray(_streamVao);
        glBindBuffer(GL_ARRAY_BUFFER, _streamVbo);
        SetVertexLayout();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _streamIbo);
    }
    glBindVertexArray(_streamVao);
    // The GL_ARRAY_BUFFER binding isn't part of the vertex array and must be set again before the
    // refill. The index buffer comes back with the vertex array, so it needs no bind here.
    glBindBuffer(GL_ARRAY_BUFFER, _streamVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GlVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

void GlDevice::DrawUi(const std::vector<UiVertex>& vertices, const std::vector<uint32_t>& indices) {
    if (vertices.empty() || indices.empty()) return;
    if (!_uiVao) {
        glGenVertexArrays(1, &_uiVao);
        glGenBuffers(1, &_uiVbo);
        glGenBuffers(1, &_uiIbo);
        glBindVertexArray(_uiVao);
        glBindBuffer(GL_ARRAY_BUFFER, _uiVbo);
        // UiVertex has its own layout with a two-component position. Locations 0, 2 and 3 are the
        // ones the UI vertex shader declares; 1 is left disabled.
        const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
        auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, position)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(UiVertex, color)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, uv)));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _uiIbo);
    }
    glBindVertexArray(_uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, _uiVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

void GlDevice::DeleteTarget(GlTarget& t) {
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.color) glDeleteTextures(1, &t.color);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    // Zeroed names make a second call do nothing.
    t.fbo = t.color = t.depth = 0;
}

void GlDevice::DeleteMesh(GlMesh& m) {
    if (m.vao) glDeleteVertexArrays(1, &m.vao);
    if (m.vbo) glDeleteBuffers(1, &m.vbo);
    if (m.ibo) glDeleteBuffers(1, &m.ibo);
    // PrepareMesh and Upload read a zero vertex array as having no GPU objects, so the names must
    // be cleared together with the deletion.
    m.vao = m.vbo = m.ibo = 0;
}

// Needs the current context. GL objects are deleted before their entry is erased, since the entry
// holds the only copy of the names; erase then returns the next iterator, so the loop advances
// only in the other branch.
void GlDevice::Sweep() {
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        if (it->second.owner.expired()) {
            DeleteMesh(it->second);
            it = _meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second.owner.expired()) {
            if (it->second.id) glDeleteTextures(1, &it->second.id);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = _targets.begin(); it != _targets.end();) {
        if (it->second.owner.expired()) {
            DeleteTarget(it->second);
            it = _targets.erase(it);
        } else {
            ++it;
        }
    }
}

void GlDevice::Release() {
    for (auto& [key, m] : _meshes) DeleteMesh(m);
    for (auto& [key, t] : _textures)
        if (t.id) glDeleteTextures(1, &t.id);
    for (auto& [key, t] : _targets) DeleteTarget(t);
    DeleteMultisampled();
    // GlProgram has no destructor that frees its GL program, so it is deleted explicitly. A new
    // program slot must be added to this list and to the one in Forget.
    for (auto* p : {&_world, &_worldOpaque, &_sky, &_ui, &_postCopy, &_bloom0, &_bloom1, &_bloom2})
        if (*p) glDeleteProgram((*p)->id);
    if (_white) glDeleteTextures(1, &_white);
    GLuint arrays[3] = {_streamVao, _uiVao, _postVao};
    GLuint buffers[4] = {_streamVbo, _streamIbo, _uiVbo, _uiIbo};
    // GL ignores zero names, so vertex arrays and buffers that were never created need no test.
    glDeleteVertexArrays(3, arrays);
    glDeleteBuffers(4, buffers);
    // Clears the names just deleted, so the destructor's Release after an explicit one has nothing
    // left to delete.
    Forget();
}

// Makes no GL calls. Cached uniform locations go with their programs, and with the names at zero
// each object is created again on its next use.
void GlDevice::Forget() {
    _meshes.clear();
    _textures.clear();
    _targets.clear();
    for (auto* p : {&_world, &_worldOpaque, &_sky, &_ui, &_postCopy, &_bloom0, &_bloom1, &_bloom2}) p->reset();
    _msaa = GlMultisampled{};
    _postVao = 0;
    // A program that failed in the old context gets another try in the new one.
    for (bool& failed : _programFailed) failed = false;
    _white = 0;
    _streamVao = _streamVbo = _streamIbo = 0;
    _uiVao = _uiVbo = _uiIbo = 0;
}

}  // namespace engine
