// The skeleton reader; what it accepts must pose, write and read back.
// Seeds: made/skeletons/*

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/anim/skeleton/AnimationState.h"
#include "engine/anim/skeleton/Skeleton.h"
#include "engine/anim/skeleton/SkeletonJson.h"

using namespace engine::skeleton;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto read = SkeletonJson::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read) return 0;
    std::string error;
    const std::string written = SkeletonJson::Write(*read);
    auto again = SkeletonJson::Read(written, &error);
    // The writer and the reader agree: whatever is read writes back to something readable,
    // and that reads to the same data.
    if (!again || SkeletonJson::Write(*again) != written) __builtin_trap();
    Skeleton skeleton(read);
    for (const auto& bone : read->bones)
        if (!skeleton.FindBone(bone.name)) __builtin_trap();
    AnimationState state(read);
    for (size_t i = 0; i < read->animations.size() && i < 4; ++i) {
        state.SetAnimation(int(i), read->animations[i].name, i % 2 == 0);
        state.Update(0.25f);
        state.Apply(skeleton);
        skeleton.UpdateWorldTransform();
    }
    return 0;
}
