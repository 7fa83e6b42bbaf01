#pragma once
// Asks the character's skills to select another block.

#include <cstdint>

#include "vocabulary/bus/IMessage.h"

namespace vg {

enum class BlockType : uint8_t;

struct ChangeBlockMessage : IMessage {
    explicit ChangeBlockMessage(vg::BlockType blockType) : BlockType(blockType) {}
    const vg::BlockType BlockType;
};

}  // namespace vg
