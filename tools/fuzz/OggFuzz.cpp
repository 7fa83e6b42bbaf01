// Vorbis clips.
// Seeds: made/ogg/*

#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "engine/audio/AudioClip.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

// The result is dropped: a refused input is as good an outcome as a clip, so only a fault stops
// the run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::AudioClip::FromOgg("fuzz", std::vector<uint8_t>(data, data + size));
    return 0;
}
