#pragma once
// The three kinds of coin-priced goods: characters (by character id), tools (by the backend id
// that is both their item id and their offer id) and block packs (by their offer id).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/model/BrimbleCloudsModels.h"
#include "economy/products/BrimbleProduct.h"
#include "ui/collections/IMappableObject.h"
#include "vocabulary/BlockType.h"
#include "vocabulary/ToolKind.h"

namespace vg {

class CharacterConfigData;

class CharacterSoftCurrencyProduct : public BrimbleProduct, public IMappableObject<std::string> {
public:
    bool _isNew = false;
    std::string _id;

    std::string Id() const override { return _id; }
    bool IsNew() const { return _isNew; }
    // None when the character database has no entry for the id.
    std::shared_ptr<const CharacterConfigData> GetCharacterConfigData() const;
    std::string GetPriceAsString() const override;
    int32_t GetPrice() const;
    std::string GetOfferId() const;
};

class ToolsSoftCurrencyProduct : public BrimbleProduct {
public:
    std::string _remoteOfferId;
    ToolKind _toolType = ToolKind::None;
    // The demo clip of the detail window (a video asset reference).
    ResourceAsset videoDemoAsset;

    const std::string& RemoteOfferId() const { return _remoteOfferId; }
    ToolKind ToolType() const { return _toolType; }
    const ResourceAsset& VideoDemoAsset() const { return videoDemoAsset; }
    std::string GetPriceAsString() const override;
    int32_t GetPrice() const;
};

class BlocksPackSoftCurrencyProduct : public BrimbleProduct {
public:
    // One block of the pack: its icon, the atlas its faces are drawn from, and its kind.
    struct BlockUiItem {
        ResourceAsset _icon;
        ResourceAsset _blockTexture;
        BlockType _blockType = BlockType::Unknown;
        // The block's name, as the inventory and the premium block list hold it.
        std::string _blockName;
    };

    std::string _offerId;
    ResourceAsset _thumbBgImage;
    std::vector<BlockUiItem> _blockItems;

    const std::string& OfferId() const { return _offerId; }
    const ResourceAsset& GetThumbBgImage() const { return _thumbBgImage; }
    std::vector<BlockUiItem> BlockItems() const { return _blockItems; }
    std::string GetPriceAsString() const override;
    int32_t GetPrice() const;
    std::optional<BrimbleCloudsOffer> GetOfferDetails() const;
    bool IsOfferOwned() const;
};

}  // namespace vg
