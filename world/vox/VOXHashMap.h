#pragma once
// A sparse set of voxels: open addressing with linear probing over byte coordinates, growing
// to twice the slots when the count reaches the mask. Saved in its own versioned binary form.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vocabulary/Vector3i.h"
#include "world/vox/VOXHashMapNode.h"

namespace vg {

class VOXHashMap {
public:
    using Node = VOXHashMapNode<uint8_t>;
    static constexpr int32_t kEmpty = Node::kEmpty;
    // Byte coordinates allow 2^24 keys; growing at count == mask never needs more slots.
    static constexpr int32_t kMaxAllocSize = (1 << 25) - 1;

    VOXHashMap() = default;
    // Slots for count entries: the first mask 2^k - 1 that is at least count. Throws
    // std::length_error above kMaxAllocSize.
    static VOXHashMap Create(int32_t count);

    static int32_t _hash_int(int32_t key);
    static int32_t HashInt(uint8_t x, uint8_t y, uint8_t z);

    // True when stored (or overwritten with replace); the empty mark is never stored.
    bool Set(uint8_t x, uint8_t y, uint8_t z, int32_t value, bool replace = true);
    bool Get(uint8_t x, uint8_t y, uint8_t z, int32_t& value) const;
    bool Exists(uint8_t x, uint8_t y, uint8_t z) const {
        int32_t v;
        return Get(x, y, z, v);
    }
    bool Empty() const { return _count == 0; }
    int32_t Count() const { return _count; }
    Vector3i bound() const { return _bound; }
    void SetBound(const Vector3i& b) { _bound = b; }
    // Slots in the array: the mask + 1, or 0 before the first Set.
    size_t SlotCount() const { return _data.size(); }

    // The filled nodes in slot order; throws std::logic_error "GetEnumerator: Empty data" for a
    // map without slots.
    VOXHashMapNodeEnumerable<uint8_t> GetEnumerator() const;

    // Writes the whole map into a new file; throws std::runtime_error when it cannot.
    static void Save(const std::string& path, const VOXHashMap& map);
    // The map saved at path; none for a missing file, another kind of file, or a saved map
    // whose fields do not hold together.
    static std::optional<VOXHashMap> Load(const std::string& path);
    static std::optional<VOXHashMap> FromBytes(const std::vector<uint8_t>& bytes);
    static std::vector<uint8_t> ToBytes(const VOXHashMap& map);

private:
    void Grow();
    // The slot of the key, or the first free slot on its probe path.
    size_t Probe(uint8_t x, uint8_t y, uint8_t z) const;

    int32_t _count = 0;
    int32_t _allocSize = 0;
    Vector3i _bound;
    std::vector<Node> _data;
};

}  // namespace vg
