#pragma once
// Draws the entity's mesh filter: sub-mesh i with material i. The entity's layer selects the cameras.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer;

class MeshRenderer : public Component {
public:
    std::vector<std::shared_ptr<Material>> sharedMaterials;

    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return sharedMaterials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
        sharedMaterials = std::move(materials);
        _instanced.clear();
    }

    // This renderer's own copy of material i, made from the shared one on first access, so that
    // changing it leaves every other renderer alone. Null when there is no such material.
    std::shared_ptr<Material> InstanceMaterial(size_t index = 0) {
        if (index >= sharedMaterials.size() || !sharedMaterials[index]) return nullptr;
        if (_instanced.size() < sharedMaterials.size()) _instanced.resize(sharedMaterials.size(), false);
        if (!_instanced[index]) {
            sharedMaterials[index] = std::make_shared<Material>(*sharedMaterials[index]);
            _instanced[index] = true;
        }
        return sharedMaterials[index];
    }

    // Whether a camera drew this renderer in the frame drawn last (on one of the camera's layers,
    // with a mesh, inside its view). Without a GL context the frame still tells what the cameras
    // would have drawn; a suspended frame draws nothing, so nothing is visible after it.
    bool IsVisible() const { return _seenInFrame != 0 && _seenInFrame == FramesCulled(); }

private:
    friend class Renderer;
    // The count of frames whose cameras culled the scene, and the one that last saw this renderer.
    static uint64_t& FramesCulled() {
        static uint64_t frames = 0;
        return frames;
    }
    uint64_t _seenInFrame = 0;
    std::vector<bool> _instanced;
};

}  // namespace engine
