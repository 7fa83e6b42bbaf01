#pragma once
// Builds a bundle file in memory (the packer and the tests use it).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "assets/bundle/AssetKind.h"

namespace vg {

class BundleWriter {
public:
    // False (and nothing added) when the path is not a safe relative path or is already present.
    bool Add(const std::string& path, AssetKind kind, std::span<const std::uint8_t> bytes);
    bool AddText(const std::string& path, AssetKind kind, const std::string& text);
    std::size_t Count() const { return _entries.size(); }

    std::vector<std::uint8_t> Build() const;

private:
    struct Pending {
        std::string path;
        AssetKind kind;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Pending> _entries;
};

}  // namespace vg
