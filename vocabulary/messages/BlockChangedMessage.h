#pragma once
// The character's current block changed.

#include <cstdint>

#include "vocabulary/bus/IMessage.h"

namespace vg {

enum class BlockType : uint8_t;

struct BlockChangedMessage : IMessage {
    explicit BlockChangedMessage(vg::BlockType blockTypeSelected) : BlockTypeSelected(blockTypeSelected) {}
    const vg::BlockType BlockTypeSelected;
};

}  // namespace vg
