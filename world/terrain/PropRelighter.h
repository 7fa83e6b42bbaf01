#pragma once
// Relights and re-meshes freshly drawn props together: the props are grouped into square areas
// of columns, every chunk they may touch is marked for rebuilding, and each area gets one
// lighting pass that covers all of its props. Rebuilds wait for the passes (chunk objects never
// mesh while lighting runs), so a world's trees show up lit in one go instead of tree by tree.

#include <vector>

#include "vocabulary/Vector3i.h"

namespace vg {

class World;

class PropRelighter {
public:
    // Columns per area side.
    static constexpr int AreaSize = 64;

    // `positions` are the props' base cells; each reaches `radius` cells sideways and `height`
    // cells upwards from its base. Returns the number of lighting passes queued. Main thread.
    static int Relight(World& world, const std::vector<Vector3i>& positions, int radius, int height);
};

}  // namespace vg
