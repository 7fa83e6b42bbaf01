#pragma once
// A queued read of a PNG or JPEG file from the device into a texture. It always ends in a
// final state and reports its end, also when the file is missing.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "assets/download/AssetRequest.h"

namespace engine {
class Texture2D;
}

namespace vg {

class ReadTextureRequest : public AssetRequest {
public:
    using TextureCallback = std::function<void(std::shared_ptr<engine::Texture2D>)>;

    static std::shared_ptr<ReadTextureRequest> Create(std::string localPath, TextureCallback success,
                                                      std::function<void()> failure);

    std::shared_ptr<engine::Texture2D> Texture;
    std::vector<TextureCallback> OnSuccess;

    const std::string& Tag() const override;
    std::string TypeName() const override { return "ReadTextureRequest"; }

    engine::Routine Execute() override;

    // The decoded image, bilinear; nothing (and a warning) when the bytes are no image.
    static std::shared_ptr<engine::Texture2D> ConvertToTexture(std::span<const std::uint8_t> bytes);

private:
    explicit ReadTextureRequest(std::string localPath) : AssetRequest(std::move(localPath)) {}
    static engine::Routine ReadTexture(std::shared_ptr<ReadTextureRequest> self);
    void Fail(const std::string& why);
};

}  // namespace vg
