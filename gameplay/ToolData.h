#pragma once
// Tool kinds, shared by the tool messages and the player-scene intent.

namespace vg {

struct ToolData {
    enum class Tools : int { None, Pickaxe, TNT, Drill, MultiBlock, TNTFuturistic, RobotHand };
};

}  // namespace vg
