#pragma once
// A block model with states that a tap steps through, played on its clip player, with an
// optional sound effect per tap.

#include <memory>

#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "world/models/Custom3DModel.h"
#include "world/models/ModelSounds.h"

namespace vg {

template <class TState>
class Animated3DModel : public Custom3DModel {
public:
    // Configured.
    engine::Ref<engine::ClipPlayer> _modelAnimation;
    std::shared_ptr<engine::AudioClip> _sound;

    TState CurrentState{};

    void PlayInteraction() override {
        ChangeToNextState();
        ModelSounds::PlayEffect(_sound);
    }
    void Reset() override { ChangeToDefaultState(); }

    virtual void ChangeToNextState() = 0;
    virtual void ChangeToDefaultState() = 0;
};

}  // namespace vg
