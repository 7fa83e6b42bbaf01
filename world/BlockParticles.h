#pragma once
// The particles shown when a block is placed or broken: a copy of the kind's particle template
// borrowed from the scene's object pool, at the block, tinted by the light it was broken in.

#include <string>

namespace vg {

class BlockParticles {
public:
    // Points the world's particle hook at the pool (main thread). A kind that names no template
    // shows the given defaults; an empty default shows nothing.
    static void Install(std::string defaultCreate, std::string defaultDestroy);
    static void Uninstall();
    // The grey level of a particle shown at `light` (0 keeps the material's own colour).
    static float GreyLevel(int light);
};

}  // namespace vg
