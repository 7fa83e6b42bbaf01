#pragma once
// The world's byte buffer as the hot paths see it: two bytes per cell (kind, light), x fastest,
// then y, then z. Every access is a relaxed atomic byte access, so the lighting worker, the file
// loader and the main thread never race on a cell; on every target they compile to plain loads
// and stores, which keeps the per-cell reads of the mesher and the light engine inline.

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace vg {

struct WorldCells {
    uint8_t* bytes = nullptr;
    int sizeX = 0, sizeY = 0, sizeZ = 0;

    bool Contains(int x, int y, int z) const {
        return unsigned(x) < unsigned(sizeX) && unsigned(y) < unsigned(sizeY) &&
               unsigned(z) < unsigned(sizeZ);
    }
    size_t CellIndex(int x, int y, int z) const {
        return size_t(x) + size_t(sizeX) * (size_t(y) + size_t(sizeY) * size_t(z));
    }
    size_t CellCount() const { return size_t(sizeX) * size_t(sizeY) * size_t(sizeZ); }
    uint8_t Type(size_t cell) const {
        return std::atomic_ref<uint8_t>(bytes[2 * cell]).load(std::memory_order_relaxed);
    }
    uint8_t Light(size_t cell) const {
        return std::atomic_ref<uint8_t>(bytes[2 * cell + 1]).load(std::memory_order_relaxed);
    }
    void SetType(size_t cell, uint8_t type) const {
        std::atomic_ref<uint8_t>(bytes[2 * cell]).store(type, std::memory_order_relaxed);
    }
    void SetLight(size_t cell, uint8_t light) const {
        std::atomic_ref<uint8_t>(bytes[2 * cell + 1]).store(light, std::memory_order_relaxed);
    }
};

}  // namespace vg
