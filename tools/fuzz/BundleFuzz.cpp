// The bundle reader: header, table of contents, entry bounds and checksums.
// Seeds: bundles/*

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "assets/bundle/AssetBundle.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto bundle = vg::AssetBundle::LoadFromMemory(std::vector<uint8_t>(data, data + size), "fuzz", error);
    if (!bundle) return 0;
    // What a loaded bundle hands out must lie inside it.
    for (const auto& name : bundle->GetAllAssetNames()) {
        const auto* entry = bundle->FindEntry(name);
        if (!entry) __builtin_trap();
        auto payload = bundle->Payload(*entry);
        volatile uint8_t sink = 0;
        for (uint8_t b : payload) sink = sink ^ b;
    }
    return 0;
}
