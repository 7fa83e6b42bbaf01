// The world file reader: a saved or built-in world, size header then blocks.
// Seeds: content/**/*.bytes

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "world/World.h"
#include "world/WorldSaveFileController.h"

namespace {

// Made after the world's shared storage so it is destroyed before it at exit.
std::unique_ptr<vg::World>& TheWorld() {
    static std::unique_ptr<vg::World> world;
    return world;
}

int32_t Le32(const uint8_t* p) {
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    auto first = std::make_unique<vg::World>("fuzz", nullptr, vg::Vector3i{1, 1, 1}, 255);
    first.reset();
    TheWorld();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The reader refuses a size larger than the world's chunks, so reach the block reading too
    // by making the world the size the header names when that is a world size at all.
    vg::Vector3i chunks{1, 1, 1};
    if (size >= size_t(vg::WorldSaveFileController::HeaderSize)) {
        const vg::Vector3i blocks{Le32(data), Le32(data + 4), Le32(data + 8)};
        if (blocks.x % 8 == 0 && blocks.y % 8 == 0 && blocks.z % 8 == 0) {
            const vg::Vector3i c{blocks.x / 8, blocks.y / 8, blocks.z / 8};
            if (vg::World::IsValidChunkSize(c)) chunks = c;
        }
    }
    auto& world = TheWorld();
    if (!world || world->VisibleX() != chunks.x || world->VisibleY() != chunks.y ||
        world->VisibleZ() != chunks.z) {
        world.reset();
        world = std::make_unique<vg::World>("fuzz", nullptr, chunks, 255);
    }
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size), std::ios::binary);
    try {
        world->LoadFromStream(in);
    } catch (const std::exception&) {
    }
    return 0;
}
