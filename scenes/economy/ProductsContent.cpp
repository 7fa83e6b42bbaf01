#include "economy/products/BrimbleProductsDatabase.h"
#include "economy/products/CharacterDatabase.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "gameplay/character/CharacterCatalogue.h"
#include "scenes/economy/EconomyScenes.h"

namespace vg {

namespace {

using engine::Color32;

// A flat rounded tile in `colour` with a lighter band: the thumbnail drawn for a good.
std::shared_ptr<engine::Sprite> Thumb(Color32 colour) {
    constexpr int size = 64;
    auto texture = std::make_shared<engine::Texture2D>(size, size);
    const Color32 light{static_cast<uint8_t>((colour.r + 255) / 2), static_cast<uint8_t>((colour.g + 255) / 2),
                        static_cast<uint8_t>((colour.b + 255) / 2), 255};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const bool corner = (x < 4 || x > size - 5) && (y < 4 || y > size - 5);
            texture->SetPixel(x, y, corner ? Color32{0, 0, 0, 0} : (y > 40 && y < 50 ? light : colour));
        }
    texture->MarkChanged();
    return engine::Sprite::Create(texture);
}

// The card picture the content generator draws for a good, in the windows bundle.
ResourceAsset StorePicture(const std::string& productId) {
    const std::string name = "StoreThumb_" + productId + ".png";
    ResourceAsset picture;
    picture.SetInfoRecord(ResourceInfo{"windows/" + name, "windows", name});
    return picture;
}

struct Tool {
    const char* id;
    ToolKind kind;
    const char* key;
    Color32 colour;
};

struct Pack {
    const char* offerId;
    const char* key;
    int firstBlock;
};

}  // namespace

void ProductsContent::Configure(CharacterDatabase& database) {
    database._characterConfigsList.clear();
    for (const auto& config : CharacterCatalogue::GetAllCharacterConfigurations())
        database._characterConfigsList.push_back({config->CharacterId(), config});
}

void ProductsContent::Configure(BrimbleProductsDatabase& database) {
    auto& characters = database._characterInAppProducts;
    characters.Clear();
    for (const auto& config : CharacterCatalogue::GetAllCharacterConfigurations()) {
        CharacterSoftCurrencyProduct product;
        product._id = config->CharacterId();
        product._nameLocalizationKey = "Character_" + product._id + "_NameKey";
        product._descriptionLocalizationKey = "Character_" + product._id + "_DescriptionKey";
        product._thumbAsset = StorePicture(product._id);
        product._thumbTemplateAsset = config->GetModelTemplate();
        product._isNew = product._id == "initial_jetpack_01";
        characters.Add(std::move(product));
    }

    database._toolsInAppProducts.clear();
    for (const Tool& tool : {Tool{"tool_pickaxe", ToolKind::Pickaxe, "Pickaxe", {150, 110, 70, 255}},
                             Tool{"tool_tnt", ToolKind::TNT, "Tnt", {220, 60, 50, 255}},
                             Tool{"tool_drill", ToolKind::Drill, "Drill", {120, 130, 150, 255}},
                             Tool{"tool_multiblock", ToolKind::MultiBlock, "MultiBlock", {80, 170, 90, 255}},
                             Tool{"tool_tnt_futuristic", ToolKind::TNTFuturistic, "TntFuturistic", {70, 120, 230, 255}},
                             Tool{"tool_robot_hand", ToolKind::RobotHand, "RobotHand", {200, 160, 40, 255}}}) {
        ToolsSoftCurrencyProduct product;
        product._remoteOfferId = tool.id;
        product._toolType = tool.kind;
        product._nameLocalizationKey = std::string("Tool") + tool.key + "NameKey";
        product._descriptionLocalizationKey = std::string("Tool") + tool.key + "DescriptionKey";
        product._thumbSprite = Thumb(tool.colour);
        database._toolsInAppProducts.push_back(std::move(product));
    }

    database._blocksPackProducts.clear();
    for (const Pack& pack : {Pack{"block_pack_01", "BlocksPack01", 0}, Pack{"block_pack_02", "BlocksPack02", 4}}) {
        BlocksPackSoftCurrencyProduct product;
        product._offerId = pack.offerId;
        product._nameLocalizationKey = std::string(pack.key) + "NameKey";
        product._descriptionLocalizationKey = std::string(pack.key) + "DescriptionKey";
        product._thumbAsset = StorePicture(pack.offerId);
        for (int i = pack.firstBlock; i < pack.firstBlock + 4; ++i) {
            BlocksPackSoftCurrencyProduct::BlockUiItem item;
            item._blockName = "PremiumBlock_" + std::to_string(i);
            item._blockType = static_cast<BlockType>(static_cast<int>(BlockType::PremiumBlock_0) + i);
            product._blockItems.push_back(std::move(item));
        }
        database._blocksPackProducts.push_back(std::move(product));
    }
}

}  // namespace vg
