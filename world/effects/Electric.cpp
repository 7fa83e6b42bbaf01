/*
 * Draws a jagged line between two entities and reshapes it each time the timer runs past
 * timerTimeOut. A redraw first lays the points on the straight line, then sets the texture, then
 * shakes the inner points, so offsets do not pile up from one redraw to the next.
 */
#include "world/effects/Electric.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/render/LineRenderer.h"

namespace vg {

void Electric::OnStart() {
    if (!_lineRenderer.Get()) _lineRenderer = GetEntity().GetComponent<engine::LineRenderer>();
    // Two ends at least: an arc of fewer points has nothing to draw between.
    pointsCount = std::max(pointsCount, 2);
    if (engine::LineRenderer* line = _lineRenderer.Get()) line->SetPositionCount(size_t(pointsCount));
}

void Electric::OnFrame() {
    _timer += engine::Time::DeltaTime();
    if (_timer <= timerTimeOut) return;
    _timer = 0;
    Redraw();
}

void Electric::Redraw() {
    engine::LineRenderer* line = _lineRenderer.Get();
    engine::Entity* a = transformPointA.Get();
    engine::Entity* b = transformPointB.Get();
    if (!line || !a || !b) return;
    const engine::Vector3 pa = a->GetTransform().Position(), pb = b->GetTransform().Position();
    const int n = int(line->PositionCount());
    if (n < 2) return;
    // The inner points split the arc evenly (with five points: the midpoints of the halves).
    for (int i = 0; i < n; ++i) line->positions[size_t(i)] = pa + (pb - pa) * (float(i) / float(n - 1));
    const float distance = glm::length(pb - pa);
    textureScale.x = distance / float(n);
    // Uses the randomness left by the previous redraw, or the configured value on the first one;
    // the new value is worked out below.
    textureOffset.x = engine::Random::Range(-randomness, randomness);
    if (line->material) {
        auto& slot = line->material->textures["_MainTex"];
        slot.scale = textureScale;
        slot.offset = textureOffset;
    }
    // The jitter grows with the arc's length: 10 units with 5 points gives 10 / (2 * 5) = 1, so an
    // inner point moves up to 1 along each axis. The loop skips both ends, which stay on their
    // entities.
    randomness = distance / (2.f * float(pointsCount));
    for (int i = 1; i < n - 1; ++i)
        line->positions[size_t(i)] += engine::Vector3(engine::Random::Range(-randomness, randomness),
                                                      engine::Random::Range(-randomness, randomness),
                                                      engine::Random::Range(-randomness, randomness));
}

}  // namespace vg
