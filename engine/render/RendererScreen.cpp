// The renderer's interface pass and the reading of pictures back from the screen and from
// off-screen images.

#include <algorithm>

#include "engine/render/GlDevice.h"
#include "engine/render/ImageWriter.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiDrawList.h"

namespace engine {

// Collect runs first, so the provider is asked even when nothing ends up drawn. An empty list
// skips the program lookup and every GL state change.
void Renderer::DrawUi() {
    GlDevice& dev = *_device;
    UiDrawList ui;
    UiDrawSource::Collect(ui, _width, _height);
    if (GlProgram* prog = ui.commands.empty() ? nullptr : dev.Ui()) {
        // A stable sort keeps list order among equal sortOrder values, so overlapping commands
        // still paint back to front: orders 1, 0, 1 become 0, first 1, second 1.
        std::stable_sort(
            ui.commands.begin(), ui.commands.end(),
            [](const UiDrawCommand& a, const UiDrawCommand& b) { return a.sortOrder < b.sortOrder; });
        glUseProgram(prog->id);
        glUniform2f(prog->Location("u_screen"), static_cast<float>(_width), static_cast<float>(_height));
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // Alpha has its own source factor so that coverage adds up: 0.5 drawn over 0.5 stores 0.5
        // + 0.5 * 0.5 = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glActiveTexture(GL_TEXTURE0);
        for (const UiDrawCommand& cmd : ui.commands) {
            const size_t n = cmd.vertices.size();
            // An index at or past n would fetch outside the vertex data, so a malformed command is
            // dropped whole and left out of the counters.
            if (n == 0 || cmd.indices.empty() || cmd.indices.size() % 3 != 0 ||
                std::any_of(cmd.indices.begin(), cmd.indices.end(), [n](uint32_t i) { return i >= n; }))
                continue;
            if (cmd.clip) {
                glEnable(GL_SCISSOR_TEST);
                // GL rejects a negative scissor size as an error, so it becomes 0, which clips
                // everything away.
                glScissor(static_cast<GLint>(cmd.clipRect.x), static_cast<GLint>(cmd.clipRect.y),
                          std::max(0, static_cast<GLsizei>(cmd.clipRect.z)),
                          std::max(0, static_cast<GLsizei>(cmd.clipRect.w)));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            glBindTexture(GL_TEXTURE_2D,
                          cmd.renderTexture ? dev.ColorTextureFor(cmd.renderTexture) : dev.TextureFor(cmd.texture));
            dev.DrawUi(cmd.vertices, cmd.indices);
            ++_stats.uiCommands;
            ++_stats.drawCalls;
        }
        // The last drawn command may have left the scissor on, which would also cut later clears
        // and draws.
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
    }
}

// Reads whichever framebuffer is bound, so callers bind theirs first. GL returns the bottom row
// first, which matches the row order of Texture2D.
Texture2D Renderer::ReadBound(int width, int height) {
    Texture2D image(width, height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.MutablePixels().data());
    return image;
}

Texture2D Renderer::ReadScreenPixels() {
    if (!_hasContext) return {};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return ReadBound(_width, _height);
}

Texture2D Renderer::ReadPixels(const std::shared_ptr<RenderTexture>& target) {
    if (!_hasContext || !_device) return {};
    if (!target) return ReadScreenPixels();
    _device->FramebufferFor(target);
    Texture2D image = ReadBound(target->Width(), target->Height());
    // Back to the screen, so later drawing does not land in the target.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return image;
}

bool Renderer::SaveScreenshot(const std::string& path) {
    Texture2D image = ReadScreenPixels();
    // Without a context the read returns a default texture of width 0.
    if (image.Width() == 0) return false;
    // The screen has no use for alpha; keep the file opaque.
    for (auto& px : image.MutablePixels()) px.a = 255;
    return ImageWriter::WritePng(path, image);
}

}  // namespace engine
