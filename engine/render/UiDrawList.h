#pragma once
// What the UI hands the renderer each frame: screen-space triangles drawn after the 3D passes,
// in list order (back to front).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

class RenderTexture;
class Texture2D;

struct UiVertex {
    Vector2 position;  // pixels, origin at the bottom-left of the screen
    Color32 color;
    Vector2 uv;
};

struct UiDrawCommand {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::shared_ptr<Texture2D> texture;  // none: plain white
    // A camera's off-screen image drawn instead of `texture` (a 3D view inside the interface).
    std::shared_ptr<RenderTexture> renderTexture;
    bool clip = false;                   // scissor to clipRect (pixels: x, y, width, height)
    Vector4 clipRect{0};
    // Which camera overlay it belongs to: 0 the main screen pass.
    int sortOrder = 0;
};

struct UiDrawList {
    std::vector<UiDrawCommand> commands;
};

// The UI registers one provider; the renderer asks it for the frame's list after the 3D passes.
class UiDrawSource {
public:
    using Provider = std::function<void(UiDrawList& out, int screenWidth, int screenHeight)>;
    static void SetProvider(Provider provider);
    static void Collect(UiDrawList& out, int screenWidth, int screenHeight);
};

}  // namespace engine
