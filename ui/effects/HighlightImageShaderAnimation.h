#pragma once
// Sweeps a highlight band across an image: the band's position ("_MoveX") runs from minOffset to
// maxOffset in timeTransition seconds, waits timeDelay seconds, and starts again; "_Angle" tilts
// it. The image gets its own copy of the highlight material, so two images sweep apart.

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace vg {

class HighlightImageShaderAnimation : public engine::Component {
public:
    static constexpr const char* MoveXProperty = "_MoveX";
    static constexpr const char* AngleProperty = "_Angle";

    engine::Image* image = nullptr;
    // The material the image is drawn with; each component works on its own copy.
    std::shared_ptr<const engine::Material> material;
    float speed = 1;
    float timeTransition = 0.5f;
    float timeDelay = 5;
    float angleDegrees = 0;
    float minOffset = -1;
    float maxOffset = 1;

    const std::shared_ptr<engine::Material>& HighlightMaterial() const { return _highlightMaterial; }
    float Animation() const { return _animation; }
    float Timer() const { return _timer; }

    // One frame's step of deltaSeconds; OnFrame calls it with the frame's time.
    void Step(float deltaSeconds);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    float _animation = 0;
    float _timer = 0;
    std::shared_ptr<engine::Material> _highlightMaterial;
};

}  // namespace vg
