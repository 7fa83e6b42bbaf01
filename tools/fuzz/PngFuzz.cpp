// PNG textures.
// Seeds: content/**/*.png

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "FuzzSupport.h"
#include "engine/render/PngDecoder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

// The span borrows the fuzzer's buffer without a copy. Both the picture and the error text are
// dropped, as refusing is normal.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    engine::PngDecoder::Decode(std::span<const uint8_t>(data, size), error);
    return 0;
}
