#pragma once
// What every good of the coin store carries as configuration: its name and description keys and
// its thumbnails. Prices, offers and ownership come from the backend's item board through the
// products database.

#include <memory>
#include <string>

#include "assets/ResourceAsset.h"

namespace engine {
class Sprite;
}

namespace vg {

class BrimbleProduct {
public:
    virtual ~BrimbleProduct() = default;

    // Configuration.
    std::string _nameLocalizationKey;
    std::string _descriptionLocalizationKey;
    ResourceAsset _thumbAsset;
    // The thumbnail drawn by the game itself, used when no thumbnail asset is set.
    std::shared_ptr<engine::Sprite> _thumbSprite;
    // The name of a template shown as a large thumbnail; empty for none.
    std::string _thumbTemplateAsset;

    virtual std::string GetPriceAsString() const = 0;
    std::string LocalizedName() const;
    std::string LocalizedDescription() const;
    // The thumbnail image; none when neither the asset nor a drawn thumbnail is there.
    std::shared_ptr<engine::Sprite> GetProductThumb() const;
    const std::string& GetProductTemplateThumb() const { return _thumbTemplateAsset; }
};

}  // namespace vg
