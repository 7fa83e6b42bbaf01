/*
 * Keeps one shared read-back function and runs it on the given camera; a null camera or an empty
 * function gives null instead of a call.
 */
#include "ui/screenshots/ScreenCapture.h"

#include "engine/render/Camera.h"

namespace vg {
namespace {
ScreenCapture::ReadBack& Current() {
    static ScreenCapture::ReadBack readBack;
    return readBack;
}
}  // namespace

void ScreenCapture::SetReadBack(ReadBack readBack) {
    Current() = std::move(readBack);
}

std::shared_ptr<engine::Texture2D> ScreenCapture::Capture(engine::Camera* camera) {
    if (!camera || !Current()) return nullptr;
    return Current()(*camera);
}

}  // namespace vg
