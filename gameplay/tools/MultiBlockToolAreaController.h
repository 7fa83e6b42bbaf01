#pragma once
// Lets the player walk through the multi-block marker box while its corners are being chosen; the
// box blocks the player again while it is being built.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "gameplay/tools/CharacterToolMultiBlock.h"

namespace vg {

class MotorInterface;

class MultiBlockToolAreaController : public engine::Component {
public:
    engine::Ref<MotorInterface> _motorInterface;
    engine::Ref<engine::BoxCollider> _cubeSignCollider;

    // Follows this tool: its state handler becomes the tool's only one.
    void SetMultiBlockTool(CharacterToolMultiBlock* tool);
    // Throws std::invalid_argument naming "state" for a value outside the states.
    void OnStateChanged(CharacterToolMultiBlock::MultiBlockState state);
    CharacterToolMultiBlock* Tool() const { return _toolMultiBlock.Get(); }

    void OnDestroy() override;

private:
    engine::Ref<CharacterToolMultiBlock> _toolMultiBlock;
};

}  // namespace vg
