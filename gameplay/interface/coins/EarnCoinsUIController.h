#pragma once
// The earn-coins effect over the coin display: coins fly to the counter with the coin sound.
// Showing the effect plays its timeline; the timeline calls PlayCoinsAudio at its sound mark and
// OnAnimationFinished at its end, which hides the effect again.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Routine.h"

namespace vg {

class SingleCoinUIController;

class EarnCoinsUIController : public engine::Component {
public:
    std::string _coinsAudioClipId = "coins";
    // The effect's object (shown while it plays); the component's own entity when unset.
    engine::Ref<engine::Entity> _effect;
    std::vector<engine::Ref<SingleCoinUIController>> _coins;
    // The timeline: the coins fly over `_flightTime`, each starting `_coinDelay` after the one
    // before; the sound plays at `_soundTime`.
    float _flightTime = 0.8f;
    float _coinDelay = 0.08f;
    float _soundTime = 0.3f;

    void OnCreate() override;
    void OnStart() override;
    void ShowCoinsAnimation();
    void PlayCoinsAudio();
    void OnAnimationFinished();

    bool Playing() const;

private:
    engine::Entity* Effect() const { return _effect ? _effect.Get() : &GetEntity(); }
    engine::Routine Timeline();

    engine::RoutineHandle _timeline;
};

}  // namespace vg
