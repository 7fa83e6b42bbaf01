/*
 * Collects assets in memory and serialises them into one byte vector: magic, fixed-size header
 * fields, an entry table, then the payloads back to back. Entries are checked and copied when
 * added. Build walks them twice in the same order, once for the table and once for the payloads,
 * so that each stored offset matches the place where its bytes land.
 */
#include "assets/bundle/BundleWriter.h"

#include <algorithm>

#include "assets/PathSafety.h"
#include "assets/bundle/BundleFormat.h"
#include "assets/bundle/Crc32.h"

namespace vg {

namespace {

// Writes the low byte first whatever the host's byte order: a 32-bit 0x01020304 becomes 04 03 02
// 01.
template <class T>
void Put(std::vector<std::uint8_t>& out, T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

bool BundleWriter::Add(const std::string& path, AssetKind kind, std::span<const std::uint8_t> bytes) {
    // Build stores the path length in 16 bits and relies on this limit.
    if (!PathSafety::IsSafeRelativePath(path) || path.size() > bundle_format::kMaxPathLength) return false;
    if (std::any_of(_entries.begin(), _entries.end(), [&](const Pending& p) { return p.path == path; }))
        return false;
    _entries.push_back({path, kind, std::vector<std::uint8_t>(bytes.begin(), bytes.end())});
    return true;
}

bool BundleWriter::AddText(const std::string& path, AssetKind kind, const std::string& text) {
    return Add(path, kind, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::vector<std::uint8_t> BundleWriter::Build() const {
    std::vector<std::uint8_t> table;
    // Offsets count from the first payload byte, not from the start of the output: payloads of 10
    // and 5 bytes get 0 and 10, and the final 15 goes into the header as the payload total.
    std::uint64_t offset = 0;
    for (const auto& e : _entries) {
        Put<std::uint16_t>(table, static_cast<std::uint16_t>(e.path.size()));
        table.insert(table.end(), e.path.begin(), e.path.end());
        Put<std::uint8_t>(table, static_cast<std::uint8_t>(e.kind));
        Put<std::uint64_t>(table, offset);
        Put<std::uint64_t>(table, e.bytes.size());
        Put<std::uint32_t>(table, Crc32(e.bytes));
        offset += e.bytes.size();
    }
    std::vector<std::uint8_t> out(bundle_format::kMagic,
                                  bundle_format::kMagic + sizeof(bundle_format::kMagic));
    Put<std::uint32_t>(out, bundle_format::kVersion);
    Put<std::uint32_t>(out, static_cast<std::uint32_t>(_entries.size()));
    Put<std::uint32_t>(out, static_cast<std::uint32_t>(table.size()));
    Put<std::uint32_t>(out, Crc32(table));
    Put<std::uint64_t>(out, offset);
    out.insert(out.end(), table.begin(), table.end());
    for (const auto& e : _entries) out.insert(out.end(), e.bytes.begin(), e.bytes.end());
    return out;
}

}  // namespace vg
