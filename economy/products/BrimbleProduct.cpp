#include "economy/products/BrimbleProduct.h"

#include "assets/localization/LocationProvider.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

namespace vg {

namespace {

std::string Localized(const std::string& key) {
    auto* provider = LocationProvider::Instance();
    return provider ? provider->GetLocalizedString(key) : key;
}

}  // namespace

std::string BrimbleProduct::LocalizedName() const { return Localized(_nameLocalizationKey); }

std::string BrimbleProduct::LocalizedDescription() const { return Localized(_descriptionLocalizationKey); }

std::shared_ptr<engine::Texture2D> BrimbleProduct::GetProductThumb() const {
    if (_thumbAsset.IsEmpty()) return nullptr;
    try {
        return _thumbAsset.Asset<engine::Texture2D>();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("[BrimbleProduct] No thumbnail: ") + e.what());
        return nullptr;
    }
}

}  // namespace vg
