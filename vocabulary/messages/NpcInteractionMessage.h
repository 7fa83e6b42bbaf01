#pragma once
// The player tapped an NPC: its id is the name of the NPC's object (its template's name).

#include <string>
#include <utility>

#include "vocabulary/bus/IMessage.h"

namespace vg {

struct NpcInteractionMessage : IMessage {
    explicit NpcInteractionMessage(std::string npcId) : NpcId(std::move(npcId)) {}
    std::string NpcId;
};

}  // namespace vg
