#pragma once
// The configured record of one tool: its kind, its template and the live instance the tools
// controller made from it.

#include <string>

#include "engine/core/Object.h"
#include "vocabulary/ToolKind.h"

namespace vg {

class CharacterTool;

struct ToolData {
    // The block panel shows its list for these kinds.
    static constexpr bool ShowBlockList(ToolKind kind) {
        return kind == ToolKind::Pickaxe || kind == ToolKind::MultiBlock || kind == ToolKind::RobotHand;
    }

    ToolKind _toolType = ToolKind::None;
    std::string _characterTool;  // template name
    engine::Ref<CharacterTool> ToolInstance;
};

}  // namespace vg
