#pragma once
// A raw-bytes asset (built-in world data, plain text).

#include <cstdint>
#include <string>
#include <vector>

namespace vg {

struct TextAsset {
    std::vector<std::uint8_t> bytes;
    std::string Text() const { return std::string(bytes.begin(), bytes.end()); }
};

}  // namespace vg
