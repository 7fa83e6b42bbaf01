#pragma once
// Reads back what a camera shows. The renderer installs the read-back; until it does (and
// without a window) captures come back empty and nothing is saved.

#include <functional>
#include <memory>

#include "engine/render/Texture2D.h"

namespace engine {
class Camera;
}

namespace vg {

class ScreenCapture {
public:
    // Renders the camera once into an off-screen target of its pixel size and returns the pixels.
    using ReadBack = std::function<std::shared_ptr<engine::Texture2D>(engine::Camera& camera)>;
    static void SetReadBack(ReadBack readBack);
    static std::shared_ptr<engine::Texture2D> Capture(engine::Camera* camera);
};

}  // namespace vg
