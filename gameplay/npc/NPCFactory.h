#pragma once
// Makes the NPCs of a map when its world is built: an instance of every listed template under
// the factory's own object, placed at its home, with its controller (the current family's, else
// the older one) told of the listener and the world.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "world/controller/INPCFactory.h"

namespace vg {

struct NPCsData;

class NPCFactory : public engine::Component, public INPCFactory {
public:
    // Loads the NPC list the reference names; a missing or malformed list is logged and makes no NPC.
    engine::Routine Create(World& world, const ResourceAsset& npcsData, float startProgress,
                           float maxProgress, INPCListener* listener,
                           std::function<void(float)> onProgress) override;
    engine::Routine Create(World& world, const NPCsData& npcsData, INPCListener* listener,
                           std::function<void(float)> onProgress);
};

}  // namespace vg
