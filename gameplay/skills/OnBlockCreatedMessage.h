#pragma once
// The player placed a block of this kind.

#include "vocabulary/BlockType.h"
#include "vocabulary/bus/IMessage.h"

namespace vg {

struct OnBlockCreatedMessage : IMessage {
    explicit OnBlockCreatedMessage(vg::BlockType blockType) : BlockType(blockType) {}
    vg::BlockType BlockType;
};

}  // namespace vg
