#pragma once
// A decoration drawn after the terrain: it collects candidate positions while the terrain is
// generated and builds its blocks afterwards.

#include <vector>

#include "vocabulary/Vector3i.h"

namespace vg {

class World;

class VoxelProp {
public:
    enum class PropType : int { Tree = 0 };

    virtual ~VoxelProp() = default;

    const std::vector<Vector3i>& Position() const { return _position; }

    // Offers a candidate position; the base ignores it.
    virtual void TryAdd(int wx, int wy, int wz);
    // Builds the prop's blocks; the base does nothing.
    virtual void Draw(World& word);

protected:
    std::vector<Vector3i> _position;
};

const char* PropTypeName(VoxelProp::PropType type);

}  // namespace vg
