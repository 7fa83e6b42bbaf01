#pragma once
// A configuration asset that holds one texture, so a record can point at a picture through a
// configuration of its own:
//
//   {"$type": "TextureReference", "_texture": {"$ref": "bundle/Picture.png"}}

#include <memory>

#include <nlohmann/json.hpp>

namespace engine {
class Texture2D;
}

namespace vg {

class TextureReference {
public:
    const std::shared_ptr<engine::Texture2D>& Texture() const { return _texture; }

    // Throws when the texture member does not resolve (the asset is then refused).
    friend void from_json(const nlohmann::json& j, TextureReference& reference);

private:
    std::shared_ptr<engine::Texture2D> _texture;
};

}  // namespace vg
