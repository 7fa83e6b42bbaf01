/*
 * Gives the component a private material, then moves the band by writing its offset each frame.
 */
#include "ui/effects/HighlightImageShaderAnimation.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace vg {

void HighlightImageShaderAnimation::OnCreate() {
    _highlightMaterial = material ? std::make_shared<engine::Material>(*material)
                                  : std::make_shared<engine::Material>("UI/Highlight");
}

void HighlightImageShaderAnimation::OnStart() {
    if (_highlightMaterial) _highlightMaterial->SetFloat(AngleProperty, angleDegrees);
}

void HighlightImageShaderAnimation::OnFrame() { Step(engine::Time::DeltaTime()); }

void HighlightImageShaderAnimation::Step(float deltaSeconds) {
    // Speed scales the whole cycle, wait included: at 2, the default 5.5 seconds take 2.75.
    _timer += speed * deltaSeconds;
    // A zero transition time jumps straight to the end instead of dividing by zero.
    const float t = timeTransition > 0 ? std::clamp(_timer / timeTransition, 0.0f, 1.0f) : 1.0f;
    _animation = minOffset + (maxOffset - minOffset) * t;
    // The wrap precedes the material write, so the band is back at minOffset in the same frame.
    if (_timer >= timeTransition + timeDelay) {
        _animation = minOffset;
        _timer = 0;
    }
    if (_highlightMaterial) _highlightMaterial->SetFloat(MoveXProperty, _animation);
}

}  // namespace vg
