#pragma once
// Puts the star hunt into the game: the events control at start-up, the star block's model,
// the skills' star receiver in every world, and in the event world the run's interface (star
// count, progress stars, timer, hint arrow, leave button).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "vocabulary/WorldSelectionConfig.h"

namespace vg {

class StarHuntSceneWiring {
public:
    // The star hunt's own world (the catalogue's editions name it).
    static constexpr const char* EventWorldId = "starhunt";
    static constexpr const char* StarModelTemplate = "Star";

    // Start-up: the long-lived events control.
    static void BuildEventsControl();
    // The player scene: `character` is the player's moving entity, `camera` the main camera's.
    static void BuildInPlayerScene(engine::Entity& character, engine::Entity& camera);
    // The event worlds the button offers, a world list of the common theme's bundle.
    static constexpr const char* EventWorldsAsset = "StarHuntEventWorlds.json";
    static constexpr const char* EventWorldsBundle = "theme-0-common";

    // The world selection screen: the event button under `parent` (its canvas), offering the
    // event worlds (or `worlds`).
    static void BuildEventButton(engine::Entity& parent);
    static void BuildEventButton(engine::Entity& parent,
                                 std::vector<std::shared_ptr<WorldSelectionConfig>> worlds);
    // Whether the world with this id is the star hunt's (its own world or the edition's map).
    static bool IsEventWorld(const std::string& worldId);
};

}  // namespace vg
