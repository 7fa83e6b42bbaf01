#pragma once
// The empty hand: places and removes nothing, always ready.

#include "gameplay/tools/CharacterTool.h"

namespace vg {

class CharacterToolNone : public CharacterTool {
public:
    bool CanStartOperation(bool) override { return true; }
};

}  // namespace vg
