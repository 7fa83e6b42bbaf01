#pragma once
// A flickering electric arc between two points, redrawn every few hundredths of a second.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {
class Entity;
class LineRenderer;
}  // namespace engine

namespace vg {

class Electric : public engine::Component {
public:
    // Configured.
    engine::Ref<engine::LineRenderer> _lineRenderer;
    engine::Ref<engine::Entity> transformPointA;
    engine::Ref<engine::Entity> transformPointB;
    int pointsCount = 5;
    float timerTimeOut = 0.05f;
    float randomness = 0;
    engine::Vector2 textureScale{1, 1};
    engine::Vector2 textureOffset{1, 1};

    void OnStart() override;
    void OnFrame() override;

private:
    void Redraw();
    float _timer = 0;
};

}  // namespace vg
