#pragma once
// A component that edits the mesh of the graphic on its entity every time that mesh is built,
// before it is drawn (gradients, outlines). Effects run in component order.

#include "engine/core/Component.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Graphic;

class BaseMeshEffect : public Component {
public:
    virtual void ModifyMesh(UiMesh& mesh) = 0;

    // The graphic on the same entity, if any.
    Graphic* GetGraphic() const;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
