/*
 * Carries the id of the newly equipped character as a string the message owns, moved in at
 * construction.
 */
#pragma once
// The player equipped another character.

#include <string>
#include <utility>

#include "vocabulary/bus/IMessage.h"

namespace vg {

struct EquippedCharacterChangedMessage : IMessage {
    explicit EquippedCharacterChangedMessage(std::string newCharacterEquipId)
        : NewCharacterEquipId(std::move(newCharacterEquipId)) {}
    std::string NewCharacterEquipId;
};

}  // namespace vg
