#pragma once
// What the world needs of a live 3D block model: its set-up and its light. The model
// components themselves (doors, radios, ...) implement this.

namespace vg {

class Block;

class BlockModelInstance {
public:
    virtual ~BlockModelInstance() = default;
    virtual void Setup(const Block& block) = 0;
    virtual void SetLightFactor(const Block& block) = 0;
};

}  // namespace vg
