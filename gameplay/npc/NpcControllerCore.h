#pragma once
// What both NPC controller families share: the NPC's home, its movement controller, animator,
// sound source and shadow; the tap test and the interaction notice; the resets when the NPC
// falls out of the world; and the low-frequency routine (every 11th frame, while on screen) that
// follows the ground state, the fall and the light the NPC stands in. Every NPC draws from its
// own random source.

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "engine/math/SeededRandom.h"
#include "vocabulary/Vector3i.h"
#include "vocabulary/bus/IMessageSubscriber.h"
#include "vocabulary/messages/SoundsMuteChangedMessage.h"
#include "world/Block.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class MeshRenderer;
class SimpleCharacterController;
}  // namespace engine

namespace vg {

class BlobShadow;
class INPCListener;
class World;

class NpcControllerCore : public engine::Component, public IMessageSubscriber<SoundsMuteChangedMessage> {
public:
    static constexpr const char* NpcTag = "NPC";
    static constexpr float TapReach = 10;
    // Frames waited between two low-frequency updates.
    static constexpr int SlowUpdateGap = 10;
    static constexpr float FallDelay = 0.05f;
    // The NPC's sound is placed at the NPC: full up to SoundMinDistance from the listener, then
    // fading in a straight line to silence at SoundMaxDistance.
    static constexpr float SoundMinDistance = 5;
    static constexpr float SoundMaxDistance = 20;

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::MeshRenderer> _renderer;
    engine::Ref<engine::SimpleCharacterController> _characterController;
    engine::Ref<BlobShadow> _blobShadow;
    engine::Vector3 _initialPosition{0};
    std::string _fallAnimation = "Falling";
    engine::Ref<engine::AudioSource> _audioSource;
    bool _haltOnInteraction = false;
    // Seeds the NPC's random source; 0 seeds it from the system.
    uint64_t _seed = 0;
    // Whether the NPC is on screen; unset: whether a camera drew its renderer last frame.
    std::function<bool()> _isVisible;

    void Init(World& world);
    void RegisterNpcListener(INPCListener* listener);

    engine::SeededRandom& Random() { return _random; }
    bool Halted() const { return _halt; }
    float CurrentLight() const { return _currentLight; }
    float FallTime() const { return _fallTime; }
    const std::string& CurrentAnimation() const { return _currentAnimation; }
    engine::Vector3 InitialPosition() const { return _initialPosition; }
    bool MoveSimply(const engine::Vector3& speed);
    float Radius() const;
    void PlayClip(const std::shared_ptr<engine::AudioClip>& clip);
    bool IsVisible() const;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnMessageReceived(const SoundsMuteChangedMessage& message) override;

protected:
    // The family's own parts of the set-up, the first frame and the behaviour switches.
    virtual void SetupBehaviours() = 0;
    virtual void OnFirstFrame() {}
    virtual void EnableDefaultBehaviour() = 0;
    virtual bool HasInteractBehaviour() const = 0;
    virtual void EnableInteractBehaviour() = 0;
    virtual void OnLanded() = 0;
    virtual void OnFalling() = 0;
    // The cell whose light the NPC is lit by, from its own cell.
    virtual Vector3i LightCell(const Vector3i& position) const = 0;
    virtual void ApplyLight(float light) = 0;

    // The animator trigger, remembered as the current animation (an empty name repeats it).
    void FireTrigger(const std::string& animation);
    // Disables every behaviour of the pool and the named ones (but the current) and hands them
    // the controls and the NPC's random source.
    template <class B, class Controls>
    void PrepareBehaviours(const std::vector<engine::Ref<B>>& pool, std::initializer_list<B*> named,
                           const B* current, Controls* controls) {
        auto prepare = [&](B* b) {
            if (!b) return;
            if (b != current) b->SetEnabled(false);
            b->Init(controls);
            b->SetRandomSource(&_random);
        };
        for (const auto& ref : pool) prepare(ref.Get());
        for (B* b : named) prepare(b);
    }
    // What follows a finished behaviour: after any but the interaction a uniform draw from the
    // pool (the default behaviour instead of a drawn interaction, or when the pool is empty);
    // after an interaction the halt rule, then the default behaviour.
    template <class B, class Enable>
    void ChooseNextBehaviour(B& finished, const std::vector<engine::Ref<B>>& pool, B* interact, B* fallback,
                             Enable&& enable) {
        if (&finished != interact) {
            finished.SetEnabled(false);
            B* next = fallback;
            if (auto drawn = DrawBehaviour(pool.size()))
                if (B* candidate = pool[*drawn].Get(); candidate && candidate != interact) next = candidate;
            enable(next);
            return;
        }
        // An NPC that halts stands (still facing its target) after an interaction until tapped again.
        if (HaltAfterInteraction()) return;
        enable(fallback);
        _halt = !_halt;
    }

    World* _world = nullptr;
    Vector3i _position;
    std::optional<Vector3i> _prevPosition;
    float _currentLight = 1;
    float _targetLight = 1;
    float _fallTime = 0;
    bool _wasGrounded = true;
    std::string _currentAnimation;
    std::optional<Block> _standingOverBlock;
    bool _halt = false;
    std::vector<INPCListener*> _npcListeners;

private:
    bool HaltAfterInteraction();
    // Draws the next behaviour's index in a pool of `count`; none for an empty pool (logged).
    std::optional<size_t> DrawBehaviour(size_t count);
    bool PressedOnThisNpc() const;
    void NotifyInteraction();
    engine::Routine SlowUpdate();
    void UpdateGroundAndFall(float elapsed);
    void UpdateLight();

    engine::SeededRandom _random;
    double _lastSlowUpdate = 0;
};

}  // namespace vg
