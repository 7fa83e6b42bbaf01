#pragma once
// The economy's place in the game: its managers (the character and products databases, the
// purchase celebrations, the loot box prize view), its windows (the character presentation and
// the loot box pop-up) and the loot box button template.

#include <vector>

#include "app/navigation/WindowData.h"

namespace engine {
class Entity;
class Runtime;
}  // namespace engine

namespace vg {

struct EconomyScenes {
    static constexpr const char* CharacterPresentationTemplate = "CharacterPresentation";
    static constexpr const char* LootBoxPopupTemplate = "LootBoxPopup";
    static constexpr const char* LootBoxButtonTemplate = "LootBoxButton";

    static void Register(engine::Runtime& runtime);
    // The rows of the navigation root's window table.
    static std::vector<WindowData> WindowRows();
    // The long-lived managers, made beside the backend manager and the player data.
    static void BuildManagers();
    // What a sign-in into another account resets of the economy (the login window runs it).
    static void InstallSignInReset();
};

// The configured goods of the coin store, matching the local service's catalogue.
struct ProductsContent {
    static void Configure(class BrimbleProductsDatabase& database);
    static void Configure(class CharacterDatabase& database);
};

}  // namespace vg
