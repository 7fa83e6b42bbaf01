#pragma once
// The ranges of block kinds that tools treat alike: half and mixed bricks, foliage, models.

#include "vocabulary/BlockType.h"

namespace vg::block_kinds {

// A top or bottom half brick (80 to 83).
constexpr bool IsHalfBrick(BlockType t) {
    return unsigned(t) >= 80 && unsigned(t) <= 83;
}
// A half brick or one of the two mixed bricks two halves make (80 to 85).
constexpr bool IsHalfOrMixed(BlockType t) {
    return unsigned(t) >= 80 && unsigned(t) <= 85;
}
// A multi-part model in one of its orientations (111 to 244).
constexpr bool IsModel(BlockType t) {
    return unsigned(t) >= 111 && unsigned(t) <= 244;
}
// Grass and flowers drawn as crossed sprites (7 to 10).
constexpr bool IsFoliage(BlockType t) {
    return unsigned(t) >= 7 && unsigned(t) <= 10;
}

}  // namespace vg::block_kinds
