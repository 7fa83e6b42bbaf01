#pragma once
// The clouds drifting right to left across the title screen's sky. Each cloud that leaves the
// left edge comes back in from the right at a new height.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectRef.h"
#include "engine/ui/RectTransform.h"

namespace vg {

class BackgroundAnimationController : public engine::Component {
public:
    // Configured.
    engine::RectRef _cloud01;
    engine::RectRef _cloud02;
    engine::RectRef _cloud03;
    engine::RectRef _viewPort;
    engine::Ref<engine::CanvasScaler> _canvasScaler;

    void OnStart() override;

    void RandomizeCloudPositions();
    static void RandomizeCloudPosition(engine::RectTransform& cloud, float x, float yMin, float yMax);
    engine::Routine MoveCloud(engine::RectTransform* cloud, float speed);

    // The viewport's width at the reference height (V), the first cloud's width (c) and the
    // height range clouds are placed in.
    float ViewportReferenceWidth() const;
    float CloudWidth() const;
    float YMin() const;
    float YMax() const;
    // Where a cloud re-enters: 1.6 V + c.
    float ReentryX() const { return 1.6f * ViewportReferenceWidth() + CloudWidth(); }
    float Speed() const { return _speed; }

private:
    float _speed = 0;
};

}  // namespace vg
