/*
 * Validates a bundle from the outside in: overall size, magic, version, section lengths, table
 * checksum, then each entry with its payload. Each step depends on the ones before it, so the
 * order matters; the spans and pointer offsets are formed after the lengths have been proved to
 * fit. Results are gathered in locals and moved to the caller's struct at the very end, so a
 * failure leaves that struct untouched.
 */
#include "assets/bundle/BundleReader.h"

#include <cstring>
#include <span>
#include <unordered_set>

#include <fmt/format.h>

#include "assets/PathSafety.h"
#include "assets/bundle/BundleFormat.h"
#include "assets/bundle/Crc32.h"

namespace vg {

namespace {

// Walks a byte range it does not own. A failed read changes neither the position nor the output.
class Cursor {
public:
    Cursor(const std::uint8_t* data, std::size_t size) : _data(data), _size(size) {}
    template <class T>
    bool Take(T& value) {
        // Position never exceeds size, so this subtraction cannot wrap, whereas adding a large
        // length to the position could.
        if (_size - _pos < sizeof(T)) return false;
        std::uint64_t v = 0;
        // Builds the number byte by byte, lowest first, whatever the machine's byte order: 01 02
        // read as 16 bits gives 0x0201, or 513.
        for (std::size_t i = 0; i < sizeof(T); ++i)
            v |= static_cast<std::uint64_t>(_data[_pos + i]) << (8 * i);
        value = static_cast<T>(v);
        _pos += sizeof(T);
        return true;
    }
    bool TakeText(std::size_t n, std::string& text) {
        if (_size - _pos < n) return false;
        text.assign(reinterpret_cast<const char*>(_data + _pos), n);
        _pos += n;
        return true;
    }
    std::size_t Position() const { return _pos; }

private:
    const std::uint8_t* _data;
    std::size_t _size;
    std::size_t _pos = 0;
};

}  // namespace

bool BundleReader::Read(std::vector<std::uint8_t> fileBytes, BundleContents& out, std::string& error) {
    using namespace bundle_format;
    const std::size_t fileSize = fileBytes.size();
    if (fileSize < kHeaderSize) {
        error = fmt::format("file is {} bytes, shorter than the {}-byte header", fileSize, kHeaderSize);
        return false;
    }
    if (fileSize > kMaxFileSize) {
        error = fmt::format("file is {} bytes, larger than {}", fileSize, kMaxFileSize);
        return false;
    }
    if (std::memcmp(fileBytes.data(), kMagic, sizeof(kMagic)) != 0) {
        error = "not a bundle (bad magic)";
        return false;
    }
    // The fields take 4 + 4 + 4 + 4 + 8 = 24 bytes, exactly what is left of the 32-byte header
    // after the magic. The length check above guarantees them, so the Take results can go unread.
    Cursor header(fileBytes.data() + sizeof(kMagic), kHeaderSize - sizeof(kMagic));
    std::uint32_t version = 0, count = 0, tableSize = 0, tableCrc = 0;
    std::uint64_t payloadSize = 0;
    header.Take(version);
    header.Take(count);
    header.Take(tableSize);
    header.Take(tableCrc);
    header.Take(payloadSize);
    if (version != kVersion) {
        error = fmt::format("unsupported bundle version {} (expected {})", version, kVersion);
        return false;
    }
    // Compare without overflow: the header may hold anything.
    if (tableSize > fileSize - kHeaderSize || payloadSize != fileSize - kHeaderSize - tableSize) {
        // A 100-byte file has 68 bytes after the header; with a 20-byte table the payload must be
        // exactly 48, and 47 or 49 ends here.
        error = fmt::format("file is {} bytes but its header describes {} (truncated or damaged)", fileSize,
                            static_cast<unsigned long long>(kHeaderSize) + tableSize + payloadSize);
        return false;
    }
    std::span<const std::uint8_t> table(fileBytes.data() + kHeaderSize, tableSize);
    // Checked before parsing, so accidental damage is reported as such and not as some odd entry.
    if (Crc32(table) != tableCrc) {
        error = "table of contents fails its checksum";
        return false;
    }
    const std::size_t payloadStart = kHeaderSize + tableSize;
    std::vector<BundleEntry> entries;
    std::unordered_set<std::string> seen;
    // Entries lie in payload order without overlapping, so loading checks each byte once.
    std::uint64_t previousEnd = 0;
    Cursor cursor(table.data(), table.size());
    // The count is not used to reserve memory. An entry takes at least 23 bytes, so an inflated
    // count soon runs out of table and fails.
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint16_t pathLength = 0;
        std::uint8_t kindByte = 0;
        BundleEntry entry;
        // Evaluation stops at the first failure and runs left to right, so pathLength is filled
        // before TakeText uses it.
        if (!cursor.Take(pathLength) || !cursor.TakeText(pathLength, entry.path) || !cursor.Take(kindByte) ||
            !cursor.Take(entry.offset) || !cursor.Take(entry.size) || !cursor.Take(entry.crc)) {
            error = fmt::format("table of contents ends inside entry {}", i);
            return false;
        }
        if (!PathSafety::IsSafeRelativePath(entry.path)) {
            error = fmt::format("entry {} has an unsafe path \"{}\"", i, entry.path);
            return false;
        }
        // Compares exact bytes: "A.png" and "a.png" count as different entries.
        if (!seen.insert(entry.path).second) {
            error = fmt::format("entry \"{}\" appears twice", entry.path);
            return false;
        }
        auto kind = AssetKindFromByte(kindByte);
        if (!kind) {
            error = fmt::format("entry \"{}\" has unknown kind {}", entry.path, kindByte);
            return false;
        }
        entry.kind = *kind;
        // The offset is tested first so the subtraction cannot wrap. With a 100-byte payload,
        // offset 90 and size 20 fail because 20 exceeds 10.
        if (entry.offset > payloadSize || entry.size > payloadSize - entry.offset) {
            error = fmt::format("entry \"{}\" lies outside the payload", entry.path);
            return false;
        }
        // After an entry ending at 40, offset 40 or 50 is accepted and 39 is refused; gaps between
        // payloads are allowed.
        if (entry.offset < previousEnd) {
            error = fmt::format("entry \"{}\" overlaps or comes before the entry ahead of it", entry.path);
            return false;
        }
        // Cannot overflow, since the bounds check keeps the sum within payloadSize.
        previousEnd = entry.offset + entry.size;
        std::span<const std::uint8_t> payload(fileBytes.data() + payloadStart + entry.offset, entry.size);
        if (Crc32(payload) != entry.crc) {
            error = fmt::format("entry \"{}\" fails its checksum", entry.path);
            return false;
        }
        entries.push_back(std::move(entry));
    }
    // Catches a count lower than the number of entries actually packed in the table.
    if (cursor.Position() != table.size()) {
        error = "table of contents has trailing bytes";
        return false;
    }
    out.entries = std::move(entries);
    // The file buffer is moved, not copied. Entry offsets stay relative to the payload, so readers
    // must add payloadStart, as AssetBundle::Payload does.
    out.bytes = std::make_shared<const std::vector<std::uint8_t>>(std::move(fileBytes));
    out.payloadStart = payloadStart;
    return true;
}

}  // namespace vg
