#pragma once
// The names of the block kinds, as configuration records and analytics spell them.

#include <optional>
#include <string_view>

#include "vocabulary/BlockType.h"

namespace vg {

class BlockTypeNames {
public:
    // Empty for values without a name.
    static std::string_view Name(BlockType type);
    static std::optional<BlockType> Parse(std::string_view name);
};

}  // namespace vg
