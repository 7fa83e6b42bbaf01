#pragma once
// Fades the waiting overlay in and out and turns its spinner picture.

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"

namespace vg {

class SpinnerController : public engine::Component {
public:
    static constexpr float SpinSpeed = -360;  // degrees per second: one clockwise turn
    static constexpr float FadeTime = 0.15f;

    engine::Ref<engine::CanvasGroup> _spinnerCanvasGroup;
    engine::Ref<engine::Entity> _spinner;

    void ShowSpinner();
    void HideSpinner();
    void Spin(engine::Ref<engine::Entity> spinner);

    void OnEnable() override;

private:
    engine::Routine SpinRoutine(engine::Ref<engine::Entity> spinner);
    void StopFade();

    engine::RoutineHandle _fadeRoutine;
};

}  // namespace vg
