#pragma once
// What one cell of the social gallery shows: the scene it opens and its picture.

#include <memory>
#include <string>
#include <utility>

// The texture type comes with the UI kit's pictures.
#include "engine/ui/Sprite.h"

namespace vg {

class SocialCellData {
public:
    SocialCellData(std::string sceneName, std::shared_ptr<engine::Texture2D> iconTexture)
        : SceneName(std::move(sceneName)), IconTexture(std::move(iconTexture)) {}

    std::string SceneName;
    std::shared_ptr<engine::Texture2D> IconTexture;
};

}  // namespace vg
