/*
 * Stores voxel values by byte coordinates in one slot array and converts that array to and from
 * bytes. Set, Get and Grow find their slot through Probe, which relies on the count staying below
 * the mask so that a free slot exists. Set restores this by growing as soon as the count reaches
 * the mask. FromBytes rebuilds a map slot by slot and accepts it only when the same rules hold,
 * since later lookups depend on them.
 */
#include "world/vox/VOXHashMap.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <fmt/format.h>

namespace vg {

namespace {

// The saved form: magic, version, then every field and every slot, all little-endian.
constexpr char kMagic[4] = {'V', 'X', 'H', 'M'};
constexpr uint32_t kFormatVersion = 1;
// Magic, version, count, mask, three bound values and the slot count: 32 bytes. FromBytes reads
// these fields at fixed offsets, so both must change together.
constexpr size_t kHeaderBytes = 4 + 4 + 4 + 4 + 12 + 4;
constexpr size_t kSlotBytes = 3 + 4;

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
uint32_t GetU32(const std::vector<uint8_t>& in, size_t at) {
    return uint32_t(in[at]) | uint32_t(in[at + 1]) << 8 | uint32_t(in[at + 2]) << 16 |
           uint32_t(in[at + 3]) << 24;
}
int32_t GetI32(const std::vector<uint8_t>& in, size_t at) {
    return static_cast<int32_t>(GetU32(in, at));
}

}  // namespace

VOXHashMap VOXHashMap::Create(int32_t count) {
    if (count > kMaxAllocSize)
        throw std::length_error(fmt::format("VOXHashMap: {} entries are more than {}", count, kMaxAllocSize));
    // A count of 255 gives mask 255 and 256 slots, while 256 gives mask 511. Zero or a negative
    // count still gets mask 1, and the cap checked above keeps the doubling from overflowing.
    int32_t mask = 1;
    while (mask < count) mask = mask * 2 + 1;
    VOXHashMap map;
    map._allocSize = mask;
    map._data.assign(size_t(mask) + 1, Node{});
    return map;
}

// Multiplications wrap in 32 bits; right shifts keep the sign.
int32_t VOXHashMap::_hash_int(int32_t key) {
    // Multiplying as unsigned makes the wrap well defined, which signed overflow is not.
    auto times = [](int32_t a, uint32_t m) { return static_cast<int32_t>(static_cast<uint32_t>(a) * m); };
    key = static_cast<int32_t>(static_cast<uint32_t>(key) * 32767u - 1u);
    key ^= key >> 12;
    key = times(key, 5);
    key ^= key >> 4;
    key = times(key, 2057);
    key ^= key >> 16;
    return key;
}

// The order of the coordinates does not matter: (1, 2, 3) and (3, 2, 1) start at the same slot,
// and Probe tells them apart by comparing keys. Saved maps keep their slot order, so FromBytes
// refuses nodes that a changed hash would place elsewhere.
int32_t VOXHashMap::HashInt(uint8_t x, uint8_t y, uint8_t z) {
    return _hash_int(x) ^ _hash_int(y) ^ _hash_int(z);
}

size_t VOXHashMap::Probe(uint8_t x, uint8_t y, uint8_t z) const {
    // The mask is one less than the number of slots, so the AND both limits the hash and wraps the
    // walk: with mask 255, slot 255 is followed by slot 0.
    const size_t mask = size_t(_allocSize);
    // The count stays below the mask, so a free slot always ends the walk.
    for (size_t s = size_t(uint32_t(HashInt(x, y, z))) & mask;; s = (s + 1) & mask) {
        const Node& n = _data[s];
        if (n.IsEmpty() || (n.x == x && n.y == y && n.z == z)) return s;
    }
}

bool VOXHashMap::Set(uint8_t x, uint8_t y, uint8_t z, int32_t value, bool replace) {
    // Storing the empty mark would drop the node and cut the probe path of the nodes behind it.
    if (value == kEmpty) return false;
    if (_data.empty()) {
        // Create returns a fresh map, so a bound set before the first store has to be carried
        // over.
        const Vector3i bound = _bound;
        *this = Create(255);
        _bound = bound;
    }
    Node& n = _data[Probe(x, y, z)];
    if (!n.IsEmpty()) {
        if (!replace) return false;
        n.element = value;
        return true;
    }
    n = Node{x, y, z, value};
    // With mask 255 the 255th key triggers the growth, while one of the 256 slots is still free.
    if (++_count >= _allocSize) Grow();
    return true;
}

// Slots depend on the mask, so each node is probed anew in the larger array instead of being
// copied across in place.
void VOXHashMap::Grow() {
    VOXHashMap grown = Create(_allocSize * 2 + 1);
    grown._bound = _bound;
    for (const Node& n : _data)
        if (!n.IsEmpty()) {
            grown._data[grown.Probe(n.x, n.y, n.z)] = n;
            ++grown._count;
        }
    *this = std::move(grown);
}

bool VOXHashMap::Get(uint8_t x, uint8_t y, uint8_t z, int32_t& value) const {
    // A missing key yields kEmpty on both paths, as a free slot's element holds that mark too.
    value = kEmpty;
    if (_data.empty()) return false;
    const Node& n = _data[Probe(x, y, z)];
    value = n.element;
    return !n.IsEmpty();
}

// The enumeration views the slot array itself, so it must not be used after a Set that allocates
// or grows the map, nor after the map is gone.
VOXHashMapNodeEnumerable<uint8_t> VOXHashMap::GetEnumerator() const {
    if (_data.empty()) throw std::logic_error("GetEnumerator: Empty data");
    return VOXHashMapNodeEnumerable<uint8_t>(_data);
}

std::vector<uint8_t> VOXHashMap::ToBytes(const VOXHashMap& map) {
    std::vector<uint8_t> out;
    out.reserve(kHeaderBytes + map._data.size() * kSlotBytes);
    for (char c : kMagic) out.push_back(uint8_t(c));
    PutU32(out, kFormatVersion);
    PutU32(out, uint32_t(map._count));
    PutU32(out, uint32_t(map._allocSize));
    PutU32(out, uint32_t(map._bound.x));
    PutU32(out, uint32_t(map._bound.y));
    PutU32(out, uint32_t(map._bound.z));
    PutU32(out, uint32_t(map._data.size()));
    for (const Node& n : map._data) {
        out.push_back(n.x);
        out.push_back(n.y);
        out.push_back(n.z);
        PutU32(out, uint32_t(n.element));
    }
    return out;
}

std::optional<VOXHashMap> VOXHashMap::FromBytes(const std::vector<uint8_t>& in) {
    // The size test comes first because GetU32 reads without checking bounds.
    if (in.size() < kHeaderBytes || !std::equal(kMagic, kMagic + 4, in.begin())) return std::nullopt;
    if (GetU32(in, 4) != kFormatVersion) return std::nullopt;
    VOXHashMap map;
    map._count = GetI32(in, 8);
    map._allocSize = GetI32(in, 12);
    map._bound = {GetI32(in, 16), GetI32(in, 20), GetI32(in, 24)};
    const uint32_t slots = GetU32(in, 28);

    if (slots == 0) {
        if (map._allocSize != 0 || map._count != 0 || in.size() != kHeaderBytes) return std::nullopt;
        return map;
    }
    // A mask of 2^k - 1 within the cap, with exactly its slots in the file.
    const int32_t mask = map._allocSize;
    // A mask of the right form shares no bit with its successor: 255 & 256 is 0, but 254 & 255 is
    // 254.
    if (mask < 1 || mask > kMaxAllocSize || (uint32_t(mask) & (uint32_t(mask) + 1)) != 0) return std::nullopt;
    // Compared in 64 bits and before the resize, so the slot count never asks for more slots than
    // the input really holds. A map of 256 slots takes 32 + 256 * 7 = 1824 bytes.
    if (uint64_t(slots) != uint64_t(mask) + 1 || in.size() != kHeaderBytes + uint64_t(slots) * kSlotBytes)
        return std::nullopt;
    // At least one free slot, or a probe for a missing key would never end.
    if (map._count < 0 || map._count >= mask) return std::nullopt;

    map._data.resize(slots);
    int32_t filled = 0;
    for (size_t s = 0; s < slots; ++s) {
        const size_t at = kHeaderBytes + s * kSlotBytes;
        Node& n = map._data[s];
        n = Node{in[at], in[at + 1], in[at + 2], GetI32(in, at + 3)};
        filled += !n.IsEmpty();
    }
    // The stored count decides when the map grows, so it must match the filled slots.
    if (filled != map._count) return std::nullopt;
    // Every node must be where a lookup finds it: no free slot and no node with the same key
    // between its hash slot and its own.
    const size_t m = size_t(mask);
    for (size_t s = 0; s < slots; ++s) {
        const Node& n = map._data[s];
        if (n.IsEmpty()) continue;
        for (size_t p = size_t(uint32_t(HashInt(n.x, n.y, n.z))) & m; p != s; p = (p + 1) & m) {
            const Node& q = map._data[p];
            if (q.IsEmpty() || (q.x == n.x && q.y == n.y && q.z == n.z)) return std::nullopt;
        }
    }
    return map;
}

void VOXHashMap::Save(const std::string& path, const VOXHashMap& map) {
    const std::vector<uint8_t> bytes = ToBytes(map);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closing flushes the buffer, so the test below also catches a write that fails only then.
    file.close();
    if (!file) throw std::runtime_error("VOXHashMap: cannot write " + path);
}

std::optional<VOXHashMap> VOXHashMap::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return std::nullopt;
    return FromBytes(bytes);
}

}  // namespace vg
