/*
 * Pairs each world record type with a name and a JSON reader in the asset registry. Each reader
 * forwards to the from_json overload for its type, so the parsing rules stay beside the records.
 */
#include "world/data/WorldDataAssetTypes.h"

#include "assets/AssetTypeRegistry.h"
#include "world/data/MapData.h"
#include "world/data/ThemeDataJson.h"
#include "world/data/WorldData.h"
#include "world/data/WorldObjectData.h"

namespace vg {

void RegisterWorldDataAssetTypes() {
    // from_json is an overloaded name, so the lambda's parameter types settle which overload is
    // called; a new record type needs its own overload and its own entry here.
    AssetTypeRegistry::Register<WorldData>("WorldData",
                                           [](const nlohmann::json& j, WorldData& d) { from_json(j, d); });
    AssetTypeRegistry::Register<MapData>("MapData",
                                         [](const nlohmann::json& j, MapData& d) { from_json(j, d); });
    AssetTypeRegistry::Register<ThemeData>("ThemeData",
                                           [](const nlohmann::json& j, ThemeData& d) { from_json(j, d); });
    AssetTypeRegistry::Register<BlockBase>("BlockBase",
                                           [](const nlohmann::json& j, BlockBase& d) { from_json(j, d); });
    AssetTypeRegistry::Register<BlockBaseList>(
        "BlockBaseList", [](const nlohmann::json& j, BlockBaseList& d) { from_json(j, d); });
    AssetTypeRegistry::Register<WorldObjectData>(
        "WorldObjectData", [](const nlohmann::json& j, WorldObjectData& d) { from_json(j, d); });
}

}  // namespace vg
