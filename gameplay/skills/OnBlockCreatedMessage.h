#pragma once
// The player placed a block of this kind.

#include "app/bus/IMessage.h"
#include "world/BlockType.h"

namespace vg {

struct OnBlockCreatedMessage : IMessage {
    explicit OnBlockCreatedMessage(vg::BlockType blockType) : BlockType(blockType) {}
    vg::BlockType BlockType;
};

}  // namespace vg
