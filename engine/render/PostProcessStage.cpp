/*
 * Runs full-screen passes from one image into another and lends out the off-screen images they
 * need. BeginFrame sets the screen target and clears the usage marks; effects then borrow
 * temporaries, name textures on a material and call Blit; EndFrame trims the pool. A temporary has
 * two marks: inUse stops it being lent twice at once, and usedThisFrame keeps it in the pool past
 * EndFrame.
 */
#include "engine/render/PostProcessStage.h"

#include <algorithm>

#include "engine/render/GlDevice.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace engine {

void PostProcessStage::BeginFrame(GLuint screenFbo, int screenWidth, int screenHeight) {
    _screenFbo = screenFbo;
    _screenWidth = screenWidth;
    _screenHeight = screenHeight;
    for (Temporary& t : _temporaries) t.usedThisFrame = false;
}

void PostProcessStage::EndFrame() {
    // One an effect forgot to give back is free again next frame.
    std::erase_if(_temporaries, [](const Temporary& t) { return !t.usedThisFrame; });
    for (Temporary& t : _temporaries) t.inUse = false;
}

// Reuses a free image of exactly this size or makes one. A reused image is not cleared, so it
// still holds its earlier pixels. Sizes below 1 become 1, so halving a tiny image stays valid.
std::shared_ptr<RenderTexture> PostProcessStage::GetTemporary(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    for (Temporary& t : _temporaries)
        if (!t.inUse && t.texture->Width() == width && t.texture->Height() == height) {
            t.inUse = t.usedThisFrame = true;
            return t.texture;
        }
    auto texture = std::make_shared<RenderTexture>(width, height);
    texture->name = "temporary";
    _temporaries.push_back({texture, true, true});
    return texture;
}

// The image stays in the pool and can be lent again within the same frame, so the caller must be
// done with its pixels. An image from elsewhere matches nothing and is ignored.
void PostProcessStage::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    for (Temporary& t : _temporaries)
        if (t.texture == texture) t.inUse = false;
}

void PostProcessStage::SetTexture(Material& material, const char* name,
                                  const std::shared_ptr<RenderTexture>& texture) {
    if (texture)
        material.renderTextures[name] = texture;
    else
        material.renderTextures.erase(name);
}

void PostProcessStage::BindTarget(const std::shared_ptr<RenderTexture>& destination) {
    if (destination) {
        // No bind follows, so this path relies on the call to leave the framebuffer bound.
        _device.FramebufferFor(destination);
        glViewport(0, 0, destination->Width(), destination->Height());
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, _screenFbo);
        glViewport(0, 0, _screenWidth, _screenHeight);
    }
}

void PostProcessStage::Blit(const std::shared_ptr<RenderTexture>& source,
                            const std::shared_ptr<RenderTexture>& destination, Material& material, int pass) {
    // Sampling the texture being drawn into is undefined in OpenGL, so such a pass is skipped; the
    // glow image is checked against the destination below for the same reason.
    if (!source || source == destination) return;
    const bool bloom = material.shader == shaders::kBloom;
    // The pass number matters only for the bloom shader; other materials get the program for -1.
    GlProgram* prog = _device.Post(bloom ? pass : -1);
    if (!prog) return;
    // Textures first: making a new target's texture binds its framebuffer.
    const GLuint sourceTexture = _device.ColorTextureFor(source);
    GLuint bloomTexture = 0;
    if (bloom) {
        auto it = material.renderTextures.find("_BloomTex");
        if (it != material.renderTextures.end() && it->second && it->second != destination)
            bloomTexture = _device.ColorTextureFor(it->second);
    }
    BindTarget(destination);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glUseProgram(prog->id);
    glActiveTexture(GL_TEXTURE1);
    // Without a glow image the combine adds black.
    glBindTexture(GL_TEXTURE_2D, bloomTexture ? bloomTexture : sourceTexture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sourceTexture);
    // The size of one source pixel in uv units: a 512 x 256 source gives 1/512 and 1/256.
    glUniform2f(prog->Location("u_texel"), 1.0f / static_cast<float>(source->Width()),
                1.0f / static_cast<float>(source->Height()));
    // An amount of 0 cancels the source image that stands in on unit 1 when there is no glow.
    glUniform1f(prog->Location("u_bloomAmount"), bloomTexture ? material.GetFloat("_BloomAmount", 1) : 0.0f);
    glUniform1f(prog->Location("u_blurAmount"), material.GetFloat("_BlurAmount", 1));
    glUniform1f(prog->Location("u_fadeAmount"), material.GetFloat("_FadeAmount", 0.2f));
    _device.DrawFullScreen();
    // Depth writes and the depth test are turned back on, but blending, culling and the scissor
    // test stay off, so later drawing must enable what it needs.
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace engine
