#pragma once
// The kinds of character tool. Tool messages, the player-scene intent and the per-world
// analytics carry them; the tools themselves live in gameplay.

namespace vg {

enum class ToolKind : int { None, Pickaxe, TNT, Drill, MultiBlock, TNTFuturistic, RobotHand };

}  // namespace vg
