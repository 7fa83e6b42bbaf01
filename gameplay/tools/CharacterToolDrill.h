#pragma once
// The drill: while a finger stays on the world it bores a tunnel in the direction of view,
// removing a slab of solid blocks around the target every 0.3 seconds.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "gameplay/tools/CharacterTool.h"
#include "vocabulary/Vector3i.h"

namespace vg {

class CharacterToolDrill : public CharacterTool {
public:
    static constexpr float StepInterval = 0.3f;
    static constexpr int RelightSpread = 7;

    std::string _interactLoopAnimation = "loop";
    std::shared_ptr<engine::AudioClip> _drillStartingSound;
    std::shared_ptr<engine::AudioClip> _drillingSound;

    bool CanStartOperation(bool waitHalfAnimDuration) override;
    void PlayLongPressBeginAnimation() override;
    void StopLongPressBeginAnimation() override;
    engine::Routine DestroyBlock(World& world, Block selectedBlock, BlocksDestroyed onBlocksDestroyed,
                                 uint8_t blockLight) override;

    // The cells one step visits around `target`, in order, for a view along `forward`: a slab 3
    // wide and 4 high (one row below to two above) across a level view, a 3 by 3 square at the
    // target's height for a view up or down.
    static std::vector<Vector3i> SlabCells(const Vector3i& target, const engine::Vector3& forward);
    bool Busy() const { return _hasOperationStarted; }
    bool AnimationRoutineRunning() const { return _animationRoutine.IsRunning(); }

private:
    engine::Routine AnimationRoutine();

    engine::RoutineHandle _animationRoutine;
};

}  // namespace vg
