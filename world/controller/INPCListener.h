#pragma once
// Told when the player interacts with an NPC (by the NPC's id).

#include <string>

namespace vg {

class INPCListener {
public:
    virtual ~INPCListener() = default;
    virtual void OnNpcInteraction(const std::string& npc) = 0;
};

}  // namespace vg
