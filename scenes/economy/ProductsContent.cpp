/*
 * Turns the character catalogue, the tool table and a short inline list of block packs into the
 * entries of the two product databases. The two Configure overloads are independent, but both take
 * the characters from CharacterCatalogue, so a product and its configuration share the same
 * character id. Text keys and picture names are derived from ids and text keys, so renaming one
 * also changes which text or picture is looked up.
 */
#include "economy/products/BrimbleProductsDatabase.h"
#include "economy/products/CharacterDatabase.h"
#include "gameplay/character/CharacterCatalogue.h"
#include "gameplay/tools/ToolContent.h"
#include "scenes/economy/EconomyScenes.h"

namespace vg {

namespace {

// The card picture the content generator draws for a good, in the windows bundle.
ResourceAsset StorePicture(const std::string& productId) {
    // The good's id is part of the file name: "block_pack_01" asks for
    // StoreThumb_block_pack_01.png, so a new good needs a picture of that name.
    const std::string name = "StoreThumb_" + productId + ".png";
    ResourceAsset picture;
    picture.SetInfoRecord(ResourceInfo{"windows/" + name, "windows", name});
    return picture;
}

struct Pack {
    const char* offerId;
    const char* key;
    // Number of the pack's first premium block. A pack takes four in a row, so starts closer than
    // four apart would share blocks.
    int firstBlock;
};

}  // namespace

void ProductsContent::Configure(CharacterDatabase& database) {
    // Emptied first, so configuring the same database again replaces the entries instead of
    // doubling them.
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
    for (const ToolContent::Product& tool : ToolContent::Products()) {
        ToolsSoftCurrencyProduct product;
        product._remoteOfferId = tool.id;
        product._toolType = tool.kind;
        product._nameLocalizationKey = std::string("Tool") + tool.textKey + "NameKey";
        product._descriptionLocalizationKey = std::string("Tool") + tool.textKey + "DescriptionKey";
        product._thumbAsset = StorePicture(tool.id);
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
            // Counts on from PremiumBlock_0, so the enum must keep the premium blocks consecutive
            // and in order. The second pack starts at 4 and gets blocks 4 to 7.
            item._blockType = static_cast<BlockType>(static_cast<int>(BlockType::PremiumBlock_0) + i);
            product._blockItems.push_back(std::move(item));
        }
        database._blocksPackProducts.push_back(std::move(product));
    }
}

}  // namespace vg
