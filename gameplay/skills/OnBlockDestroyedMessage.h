#pragma once
// The blocks one action of the player removed, counted by kind.

#include <map>
#include <utility>

#include "vocabulary/BlockType.h"
#include "vocabulary/bus/IMessage.h"

namespace vg {

struct OnBlockDestroyedMessage : IMessage {
    explicit OnBlockDestroyedMessage(std::map<BlockType, int> blockDestroyCount)
        : BlockDestroyCount(std::move(blockDestroyCount)) {}
    std::map<BlockType, int> BlockDestroyCount;
};

}  // namespace vg
