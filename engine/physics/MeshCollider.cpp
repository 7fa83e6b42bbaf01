/*
 * Turns a shared triangle list or plain arrays into the compact vertex and index arrays that a
 * mesh shape is built from. SetTriangles and enabling mark the data stale; PrepareShape picks the
 * source and has ReadTriangles weld equal positions and raise the revision. Shape carries that
 * revision, so a comparison of two descriptions notices new triangles. PrepareShape has to run
 * before Shape, or the description still stands for the previous read.
 */
#include "engine/physics/MeshCollider.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

// Only stores the arrays: Vertices() and Indices() keep showing the last read until PrepareShape
// runs.
void MeshCollider::SetTriangles(std::vector<Vector3> vertices, std::vector<uint32_t> indices) {
    sharedMesh.reset();
    _ownTriangles = true;
    _plainVertices = std::move(vertices);
    _plainIndices = std::move(indices);
    _dirty = true;
}

void MeshCollider::Rebuild() {
    _dirty = true;
    PrepareShape();
    SyncNow();
}

void MeshCollider::OnEnable() {
    // Enabling re-reads the mesh: the chunk builder disables, assigns and enables to force a rebuild.
    _dirty = true;
    Collider::OnEnable();
}

// Makes the same tests as PrepareShape but reads nothing and changes no state, so it is cheap to
// ask often.
bool MeshCollider::ShapeMayHaveChanged() const {
    if (_dirty) return true;
    if (sharedMesh)
        return _ownTriangles || sharedMesh.get() != _readMesh || sharedMesh->Version() != _readVersion;
    return !_ownTriangles && _readMesh;
}

void MeshCollider::PrepareShape() {
    if (sharedMesh) {
        // An assigned list wins over plain arrays given earlier.
        _ownTriangles = false;
        if (sharedMesh.get() != _readMesh || sharedMesh->Version() != _readVersion) _dirty = true;
    } else if (!_ownTriangles && _readMesh) {
        _dirty = true;  // the mesh was taken away
    }
    if (!_dirty) return;
    _dirty = false;
    if (sharedMesh) {
        std::vector<const std::vector<uint32_t>*> lists;
        if (sharedMesh->colliderParts.empty()) {
            for (auto& sub : sharedMesh->subMeshes) lists.push_back(&sub);
        } else {
            for (size_t part : sharedMesh->colliderParts)
                if (part < sharedMesh->subMeshes.size()) lists.push_back(&sharedMesh->subMeshes[part]);
        }
        ReadTriangles(sharedMesh->vertices, lists);
        // Kept for comparison only; sharedMesh holds the ownership.
        _readMesh = sharedMesh.get();
        _readVersion = sharedMesh->Version();
    } else {
        _readMesh = nullptr;
        _readVersion = 0;
        if (_ownTriangles)
            ReadTriangles(_plainVertices, {&_plainIndices});
        else
            ReadTriangles({}, {});
    }
}

void MeshCollider::ReadTriangles(const std::vector<Vector3>& vertices,
                                 const std::vector<const std::vector<uint32_t>*>& lists) {
    // The shape keeps each position its triangles use once, in the order they first reach it:
    // a drawn mesh repeats a corner for every face that meets there and holds vertices no
    // collider part uses. The physics reads positions only, so the shape is the same.
    thread_local std::vector<int> remap;
    thread_local std::vector<int> slots;
    remap.assign(vertices.size(), -1);
    size_t total = 0;
    for (const auto* list : lists) total += list->size() / 3 * 3;
    // A power of two, so that `capacity - 1` works as a mask, and at least twice the number of
    // distinct positions possible, so that probing always meets a free slot. 36 indices over 24
    // vertices need 48 and get 64.
    size_t capacity = 16;
    while (capacity < 2 * std::min(total, vertices.size())) capacity *= 2;
    slots.assign(capacity, -1);
    auto used = std::make_shared<std::vector<Vector3>>();
    // Positions are matched by their bits: 0.0 and -0.0 stay apart, and a NaN matches an identical
    // NaN, which == would not.
    auto bitsOf = [](const Vector3& v) {
        std::array<uint32_t, 3> b;
        std::memcpy(b.data(), &v, sizeof(b));
        return b;
    };
    // Returns the welded index of source vertex `v`. `remap` answers repeats of the same index;
    // the open-addressed `slots` table finds other vertices at the same position.
    auto place = [&](uint32_t v) {
        if (remap[v] >= 0) return remap[v];
        const std::array<uint32_t, 3> key = bitsOf(vertices[v]);
        size_t h =
            (size_t(key[0]) * 0x9E3779B1u) ^ (size_t(key[1]) * 0x85EBCA77u) ^ (size_t(key[2]) * 0xC2B2AE3Du);
        h ^= h >> 15;
        for (size_t at = h & (capacity - 1);; at = (at + 1) & (capacity - 1)) {
            if (slots[at] < 0) {
                slots[at] = int(used->size());
                used->push_back(vertices[v]);
                return remap[v] = slots[at];
            }
            if (bitsOf((*used)[size_t(slots[at])]) == key) return remap[v] = slots[at];
        }
    };
    auto indices = std::make_shared<std::vector<int>>();
    indices->reserve(total);
    size_t dropped = 0;
    for (const auto* list : lists) {
        // A trailing partial triangle is not a triangle.
        for (size_t i = 0; i + 2 < list->size(); i += 3) {
            uint32_t a = (*list)[i], b = (*list)[i + 1], c = (*list)[i + 2];
            // All three corners are checked before the first is placed, so a dropped triangle
            // leaves no unused vertex behind.
            if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) {
                ++dropped;
                continue;
            }
            indices->push_back(place(a));
            indices->push_back(place(b));
            indices->push_back(place(c));
        }
    }
    used->shrink_to_fit();
    _vertices = std::move(used);
    _indices = std::move(indices);
    if (dropped)
        Log::Warning(fmt::format("MeshCollider {}: dropped {} triangles with indices out of range", GetName(),
                                 dropped));
    // Raised on every read, even one that gives the same triangles, so the shape is rebuilt each
    // time.
    ++_revision;
}

ColliderShape MeshCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Mesh;
    s.meshRevision = _revision;
    return s;
}

}  // namespace engine
