#pragma once
// One entry of a bundle's table of contents.

#include <cstdint>
#include <string>

#include "assets/bundle/AssetKind.h"

namespace vg {

struct BundleEntry {
    std::string path;  // relative, '/' separated, as packed
    AssetKind kind = AssetKind::RawBytes;
    std::uint64_t offset = 0;  // from the payload start
    std::uint64_t size = 0;
    std::uint32_t crc = 0;
};

}  // namespace vg
