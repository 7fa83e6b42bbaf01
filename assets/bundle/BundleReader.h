#pragma once
// Reads and checks a whole bundle file. Everything is verified (size, magic, version, table
// checksum, every entry's bounds and checksum) before anything is returned, so a damaged
// bundle is refused whole, never half loaded. Entries must lie in payload order and must not
// overlap, so no payload byte is checked twice.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/bundle/BundleEntry.h"

namespace vg {

struct BundleContents {
    std::vector<BundleEntry> entries;
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;  // the whole file
    std::size_t payloadStart = 0;
};

class BundleReader {
public:
    // On failure returns false and sets `error` to the reason.
    static bool Read(std::vector<std::uint8_t> fileBytes, BundleContents& out, std::string& error);
};

}  // namespace vg
