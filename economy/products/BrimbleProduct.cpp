/*
 * Resolves a product's texts and thumbnail from its configuration when they are asked for, keeping
 * no result here.
 */
#include "economy/products/BrimbleProduct.h"

#include "economy/products/LocalizedText.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"

namespace vg {

std::string BrimbleProduct::LocalizedName() const { return LocalizedText(_nameLocalizationKey); }

std::string BrimbleProduct::LocalizedDescription() const { return LocalizedText(_descriptionLocalizationKey); }

// The asset comes first. If it gives no texture or loading throws, the drawn thumbnail is
// returned, which may itself be null.
std::shared_ptr<engine::Sprite> BrimbleProduct::GetProductThumb() const {
    if (_thumbAsset.IsEmpty()) return _thumbSprite;
    try {
        if (auto texture = _thumbAsset.Asset<engine::Texture2D>()) return engine::Sprite::Create(texture);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("[BrimbleProduct] No thumbnail: ") + e.what());
    }
    return _thumbSprite;
}

}  // namespace vg
