#pragma once
// Registers the world's configuration records with the asset registry: "WorldData",
// "MapData", "ThemeData", "BlockBase", "BlockBaseList" and "WorldObjectData". Safe to call
// again (start-up and tests).

namespace vg {

void RegisterWorldDataAssetTypes();

}  // namespace vg
