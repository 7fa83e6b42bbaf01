/*
 * Defines a slot whose value alone tells whether it is filled, and a forward iterator that steps
 * over free slots. The iterators view the array without owning it, so it must stay alive and in
 * place during the walk.
 */
#pragma once
// One slot of the voxel hash map, and the enumeration of the filled slots of a slot array.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

namespace vg {

template <typename T>
struct VOXHashMapNode {
    // This mark cannot be stored as a value. Coordinates could not serve as the mark, since (0, 0,
    // 0) is an ordinary key.
    static constexpr int32_t kEmpty = std::numeric_limits<int32_t>::max();
    T x{}, y{}, z{};
    int32_t element = kEmpty;

    bool IsEmpty() const { return element == kEmpty; }
    friend bool operator==(const VOXHashMapNode&, const VOXHashMapNode&) = default;
};

// Walks the slots in order, stopping on filled ones.
template <typename T>
class VOXHashMapNodeEnum {
public:
    VOXHashMapNodeEnum(std::span<const VOXHashMapNode<T>> slots, size_t at) : _slots(slots), _at(at) {
        // Moves to the first filled slot at once; in an array with none, begin reaches the size
        // and equals end.
        Skip();
    }
    const VOXHashMapNode<T>& operator*() const { return _slots[_at]; }
    const VOXHashMapNode<T>* operator->() const { return &_slots[_at]; }
    VOXHashMapNodeEnum& operator++() {
        ++_at;
        Skip();
        return *this;
    }
    // Compares positions only, so both iterators must come from the same array.
    friend bool operator==(const VOXHashMapNodeEnum& a, const VOXHashMapNodeEnum& b) {
        return a._at == b._at;
    }

private:
    void Skip() {
        while (_at < _slots.size() && _slots[_at].IsEmpty()) ++_at;
    }
    std::span<const VOXHashMapNode<T>> _slots;
    size_t _at;
};

template <typename T>
class VOXHashMapNodeEnumerable {
public:
    explicit VOXHashMapNodeEnumerable(std::span<const VOXHashMapNode<T>> slots) : _slots(slots) {}
    VOXHashMapNodeEnum<T> begin() const { return {_slots, 0}; }
    VOXHashMapNodeEnum<T> end() const { return {_slots, _slots.size()}; }

private:
    std::span<const VOXHashMapNode<T>> _slots;
};

}  // namespace vg
