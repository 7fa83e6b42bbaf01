/*
 * Reads an image file one frame after the request starts executing, decodes it and hands the
 * texture to the success handlers. Execute passes a shared pointer to the request into the
 * ReadTexture coroutine, which keeps it alive until the end. Unreadable files and decoding errors
 * go through Fail, and both outcomes lead to ReportFinished.
 */
#include "assets/download/ReadTextureRequest.h"

#include <stdexcept>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/render/PngDecoder.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/FileUtil.h"

namespace vg {

namespace {

// Throws with the decoder's own message when there is no image; ConvertToTexture turns that into
// null and a warning, ReadTexture into a failed request.
std::shared_ptr<engine::Texture2D> Decode(std::span<const std::uint8_t> bytes) {
    std::string error;
    auto texture = engine::PngDecoder::Decode(bytes, error);
    if (!texture) throw std::runtime_error(error);
    texture->filter = engine::FilterMode::Bilinear;
    texture->MarkChanged();
    return texture;
}

}  // namespace

std::shared_ptr<ReadTextureRequest> ReadTextureRequest::Create(std::string localPath, TextureCallback success,
                                                               std::function<void()> failure) {
    auto request = std::shared_ptr<ReadTextureRequest>(new ReadTextureRequest(std::move(localPath)));
    if (success) request->OnSuccess.push_back(std::move(success));
    if (failure) request->OnFailure.push_back(std::move(failure));
    return request;
}

const std::string& ReadTextureRequest::Tag() const {
    static const std::string tag = "[LoadTextureRequest] ";
    return tag;
}

std::shared_ptr<engine::Texture2D> ReadTextureRequest::ConvertToTexture(std::span<const std::uint8_t> bytes) {
    try {
        return Decode(bytes);
    } catch (const std::exception& e) {
        engine::Log::Warning("[LoadTextureRequest] Cant convert bytes to array: " + std::string(e.what()));
        return nullptr;
    }
}

engine::Routine ReadTextureRequest::Execute() {
    return ReadTexture(std::static_pointer_cast<ReadTextureRequest>(shared_from_this()));
}

void ReadTextureRequest::Fail(const std::string& why) {
    engine::Log::Debug(Tag() + "Error: Could not load " + _localPath + ". " + why);
    // The state is set before the report, so that code run by the report already finds Failed.
    _state = State::Failed;
    ReportFailure();
}

engine::Routine ReadTextureRequest::ReadTexture(std::shared_ptr<ReadTextureRequest> self) {
    self->_state = State::Executing;
    // Read on the next frame, as a loader would deliver it.
    co_await engine::NextFrame{};
    auto bytes = engine::FileUtil::ReadBytes(self->_localPath);
    if (!bytes) {
        self->Fail("The file is missing or cannot be read.");
    } else {
        try {
            auto texture = Decode(*bytes);
            // Any image of at least one pixel is a texture, one pixel high included.
            self->Texture = texture;
            // Texture and state are both in place before the handlers run, so a handler can read
            // them from the request.
            self->_state = State::Successful;
            // A copy is walked, because a handler that adds to or clears OnSuccess would otherwise
            // invalidate the iterators of this loop.
            auto handlers = self->OnSuccess;
            for (auto& handler : handlers)
                if (handler) handler(texture);
        } catch (const std::exception& e) {
            self->Fail(e.what());
        }
    }
    self->ReportFinished();
}

}  // namespace vg
