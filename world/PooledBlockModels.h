#pragma once
// Block models borrowed from the scene's object pool by the kind's model template name, and
// given back when the block loses its model. The model's component implements BlockModelInstance.

namespace vg {

class PooledBlockModels {
public:
    // Points the world's model hooks at the pool (main thread).
    static void Install();
};

}  // namespace vg
