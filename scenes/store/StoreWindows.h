#pragma once
// The coin store's templates: the store window with its three tabs and their cards, the detail
// windows of characters, tools and block packs, and the store button the menus place.

#include <vector>

#include "app/navigation/WindowData.h"
#include "engine/math/Math.h"

namespace engine {
class Entity;
class Runtime;
}  // namespace engine

namespace vg {

class StoreButtonViewController;

struct StoreWindows {
    static constexpr const char* StoreTemplate = "Store";
    static constexpr const char* CharacterDetailTemplate = "CharacterDetail";
    static constexpr const char* ToolsDetailTemplate = "ToolsDetail";
    static constexpr const char* BlocksPackDetailTemplate = "BlocksPackDetail";
    static constexpr const char* CharacterCellTemplate = "StoreCharacterCell";
    static constexpr const char* ToolCellTemplate = "StoreToolCell";
    static constexpr const char* BlocksPackCellTemplate = "StoreBlocksPackCell";
    static constexpr const char* BlocksPackCubeTemplate = "StoreBlocksPackCube";
    // The layer the detail windows' 3D previews draw on (their own camera sees only it).
    static constexpr int PreviewLayer = 11;

    // Registers the templates and installs the store's services.
    static void Register(engine::Runtime& runtime);
    // The navigation rows of the store's windows.
    static std::vector<WindowData> Rows();
    // The menus' store button with its notification dot, placed under `parent` at `position`.
    static StoreButtonViewController* PlaceStoreButton(engine::Entity& parent, engine::Vector2 position);
};

}  // namespace vg
