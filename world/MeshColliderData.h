#pragma once
// The physics shape of a chunk as plain data: a triangle mesh the physics world builds its
// shape from. Each assignment bumps the generation so the physics side knows to rebuild.

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace vg {

class MeshColliderData : public engine::Component {
public:
    std::shared_ptr<engine::Mesh> sharedMesh;

    void Assign(std::shared_ptr<engine::Mesh> mesh) {
        sharedMesh = std::move(mesh);
        ++_generation;
    }
    uint64_t Generation() const { return _generation; }

private:
    uint64_t _generation = 0;
};

}  // namespace vg
