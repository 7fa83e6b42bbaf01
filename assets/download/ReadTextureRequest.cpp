#include "assets/download/ReadTextureRequest.h"

#include <climits>
#include <stdexcept>

#include <stb/stb_image.h>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/FileUtil.h"

namespace vg {

namespace {

constexpr int kMaxSide = 8192;

std::shared_ptr<engine::Texture2D> Decode(std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > std::size_t(INT_MAX)) throw std::runtime_error("no image data");
    int w = 0, h = 0, comp = 0;
    if (!stbi_info_from_memory(bytes.data(), int(bytes.size()), &w, &h, &comp))
        throw std::runtime_error(std::string("not a PNG or JPEG image: ") + stbi_failure_reason());
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide)
        throw std::runtime_error("the image is " + std::to_string(w) + "x" + std::to_string(h));
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), int(bytes.size()), &w, &h, &comp, 4);
    if (!pixels)
        throw std::runtime_error(std::string("the image cannot be decoded: ") + stbi_failure_reason());
    std::unique_ptr<stbi_uc, void (*)(void*)> owner(pixels, stbi_image_free);
    auto texture = std::make_shared<engine::Texture2D>(w, h);
    auto& out = texture->MutablePixels();
    // Files store the top row first; textures keep the bottom row first.
    for (int y = 0; y < h; ++y) {
        const stbi_uc* row = pixels + std::size_t(h - 1 - y) * std::size_t(w) * 4;
        for (int x = 0; x < w; ++x)
            out[std::size_t(y) * std::size_t(w) + std::size_t(x)] = {row[x * 4], row[x * 4 + 1],
                                                                     row[x * 4 + 2], row[x * 4 + 3]};
    }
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
            self->_state = State::Successful;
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
