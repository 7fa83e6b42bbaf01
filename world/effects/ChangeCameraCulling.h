#pragma once
// Culls with a wider field of view than the camera draws with, so objects just outside the
// view (the curved world bends them in) are not dropped. The renderer calls OnPreCull before
// it culls and OnPreRender before it draws.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {
class Camera;
}

namespace vg {

class ChangeCameraCulling : public engine::Component {
public:
    // Configured.
    float _cullingFov = 80;
    engine::Ref<engine::Camera> _camera;

    // The projection culling uses: perspective at _cullingFov with the camera's aspect and planes.
    engine::Matrix4x4 CullingProjection(float aspect) const;
    void OnPreCull();
    void OnPreRender();

    void OnStart() override;
    void OnDisable() override;

private:
    float _drawFov = 0;
    bool _swapped = false;
};

}  // namespace vg
