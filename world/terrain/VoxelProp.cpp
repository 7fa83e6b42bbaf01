/*
 * Gives props do-nothing defaults to override and names prop types, with "Unknown" for unlisted
 * values.
 */
#include "world/terrain/VoxelProp.h"

namespace vg {

void VoxelProp::TryAdd(int, int, int) {}

void VoxelProp::Draw(World&) {}

const char* PropTypeName(VoxelProp::PropType type) {
    switch (type) {
        case VoxelProp::PropType::Tree:
            return "Tree";
    }
    return "Unknown";
}

}  // namespace vg
