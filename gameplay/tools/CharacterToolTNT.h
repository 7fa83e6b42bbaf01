#pragma once
// The throwing tool: a long press on a block sends a glowing trail to it, an explosion shows there,
// characters nearby are pushed away and every solid, destructible block inside a sphere around the
// target is removed, chunk by chunk, before the removed blocks are announced.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/math/AnimationCurve.h"
#include "gameplay/tools/CharacterTool.h"
#include "vocabulary/Vector3i.h"

namespace vg {

class CharacterToolTNT : public CharacterTool {
public:
    std::string _interactLoopAnimation;  // empty: no throwing loop
    std::string _interactOutAnimation;
    int _radius = 5;
    std::string _particleTray;       // trail effect template
    std::string _particleExplosion;  // explosion effect template
    engine::Ref<engine::Entity> _particleAnchor;
    engine::AnimationCurve _particleMotionCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float _reloadTime = 1;
    float _particleSpeed = 20;
    float _explosionRadius = 5;
    float _explosionPower = 10;
    bool _canReloadBeforeExplosion = false;

    bool CanStartOperation(bool waitHalfAnimDuration) override;
    void PlayLongPressBeginAnimation() override;
    void StopLongPressBeginAnimation() override;
    void Play() override;
    engine::Routine DestroyBlock(World& world, Block selectedBlock, BlocksDestroyed onBlocksDestroyed,
                                 uint8_t blockLight) override;

    // Pushes every character with an impact receiver within the explosion radius of `point`, each
    // once however many colliders it has; the number pushed.
    int PushBack(const engine::Vector3& point) const;
    // The cells of the sphere around `centre` (squared distance below radius x radius), x outermost.
    static std::vector<Vector3i> SphereCells(const Vector3i& centre, int radius);

    bool Busy() const { return _hasOperationStarted; }
    bool IsShooting() const { return _isShooting; }

private:
    engine::Routine Reload(uint64_t throwId);
    engine::Routine Trail(engine::Vector3 target);
    static engine::Routine ReturnTrail(engine::Ref<engine::Entity> trail);

    bool _isShooting = false;
    // Each throw's number: only the latest throw's end or reload makes the tool ready again.
    uint64_t _throws = 0;
};

}  // namespace vg
