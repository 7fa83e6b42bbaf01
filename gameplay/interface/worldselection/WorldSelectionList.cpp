/*
 * Turns the JSON world list into shared config objects and, in a second pass, attaches loaded
 * world data to them. Reading fills two parallel vectors, one config and one reference string per
 * entry, and ResolveWorlds later walks both by index. A malformed entry or an unknown promoted app
 * throws while reading, whereas a world record that fails to load is only logged.
 */
#include "gameplay/interface/worldselection/WorldSelectionList.h"

#include <stdexcept>

#include "assets/AssetTypeRegistry.h"
#include "assets/loading/Resources.h"
#include "services/promotion/CrossAppPromotion.h"
#include "vocabulary/Logger.h"
#include "world/data/WorldData.h"

namespace vg {

namespace {

// "bundle/name" of a {"$ref": ...} member; empty when absent.
std::string RefOf(const nlohmann::json& j, const char* key) {
    // An absent key and an explicit null both give an empty reference; a member that is present
    // but has no "$ref" string throws.
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return {};
    return it->at("$ref").get<std::string>();
}

}  // namespace

void from_json(const nlohmann::json& j, WorldSelectionList& list) {
    // Clearing both vectors keeps a second read into the same list from appending to the first.
    list._configs.clear();
    list._worldDataRefs.clear();
    for (const nlohmann::json& entry : j.at("_configs")) {
        auto config = std::make_shared<WorldSelectionConfig>();
        config->LevelName = entry.at("_levelName").get<std::string>();
        config->IconTexture = entry.value("_iconTexture", std::string());
        config->IsSeason = entry.value("_isSeason", false);
        config->Free = entry.value("_free", false);
        config->IsDemoMap = entry.value("_isDemoMap", false);
        config->IsGamePlayMap = entry.value("_isGameplayMap", false);
        for (const nlohmann::json& product : entry.value("_storeProducts", nlohmann::json::array()))
            config->StoreProductIds.push_back(product.at("id").get<std::string>());
        if (auto app = entry.find("_crossAppCfg"); app != entry.end() && !app->is_null()) {
            // The promoted app by its id among the apps the game promotes.
            const std::string id = app->at("_crossAppId").get<std::string>();
            WorldSelectionCrossApp cross;
            cross.AppId = id;
            cross.WorldListSprite = app->value("_worldListSprite", std::string());
            bool found = false;
            // The loop runs on after a match, so with duplicate ids the last one supplies the
            // package and scheme.
            for (const CrossAppConfig& known : CrossAppPromotion::Configs())
                if (known.CrossAppId() == id) {
                    cross.AppPackage = known.AppPackage();
                    cross.AppUrlScheme = known.AppUrlScheme();
                    found = true;
                }
            if (!found) throw std::runtime_error("unknown promoted app \"" + id + "\"");
            config->CrossAppCfg = cross;
        }
        // Pushed even when empty, so that index i means the same entry in both vectors.
        list._worldDataRefs.push_back(RefOf(entry, "_worldData"));
        list._configs.push_back(std::move(config));
    }
}

void WorldSelectionList::RegisterAssetType() {
    AssetTypeRegistry::Register<WorldSelectionList>(
        "WorldSelectionList", [](const nlohmann::json& j, WorldSelectionList& list) { from_json(j, list); });
}

void WorldSelectionList::ResolveWorlds() {
    for (size_t i = 0; i < _configs.size() && i < _worldDataRefs.size(); ++i) {
        const std::string& ref = _worldDataRefs[i];
        WorldSelectionConfig& config = *_configs[i];
        // Entries that already have data are skipped, so a repeated call retries only those that
        // failed.
        if (ref.empty() || config.Data) continue;
        // The split is at the first slash: "common/forest" gives bundle "common" and name
        // "forest".
        const auto slash = ref.find('/');
        std::shared_ptr<WorldData> data;
        try {
            // A throw leaves data null, so the check below skips this entry and the loop goes on
            // to the next.
            data = Resources::LoadFromAssetBundle<WorldData>(ref.substr(slash + 1), ref.substr(0, slash));
        } catch (const std::exception& error) {
            Logger::Log(Tag, "No world data \"" + ref + "\": " + error.what());
        }
        if (!data || !data->MapData().Info() || !data->ThemeData().Info()) {
            Logger::Log(Tag, "World \"" + config.LevelName + "\" has no usable world data");
            continue;
        }
        config.WorldData.WorldId = data->WorldId();
        config.WorldData.MapData = *data->MapData().Info();
        config.WorldData.ThemeData = *data->ThemeData().Info();
        config.Data = data;
    }
}

}  // namespace vg
