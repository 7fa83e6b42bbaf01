#pragma once
// Tool kinds, shared by the tool messages and the player-scene intent; and the configured record
// of one tool (its kind, its template and the live instance the tools controller made from it).

#include <string>

#include "engine/core/Object.h"

namespace vg {

class CharacterTool;

struct ToolData {
    enum class Tools : int { None, Pickaxe, TNT, Drill, MultiBlock, TNTFuturistic, RobotHand };

    // The block panel shows its list for these kinds.
    static constexpr bool ShowBlockList(Tools kind) {
        return kind == Tools::Pickaxe || kind == Tools::MultiBlock || kind == Tools::RobotHand;
    }

    Tools _toolType = Tools::None;
    std::string _characterTool;  // template name
    engine::Ref<CharacterTool> ToolInstance;
};

}  // namespace vg
