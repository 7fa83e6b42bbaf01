#pragma once
// Told of the player's block changes by the character tools.

#include <map>

#include "vocabulary/BlockType.h"

namespace vg {

class IBlockListener {
public:
    virtual ~IBlockListener() = default;
    virtual void OnBlockCreated(BlockType type) = 0;
    virtual void OnBlockChanged(BlockType type) = 0;
    virtual void OnMultipleBlocksRemoved(const std::map<BlockType, int>& destroyCount) = 0;
};

}  // namespace vg
