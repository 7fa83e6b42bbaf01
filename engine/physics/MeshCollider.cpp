#include "engine/physics/MeshCollider.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {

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

bool MeshCollider::ShapeMayHaveChanged() const {
    if (_dirty) return true;
    if (sharedMesh)
        return _ownTriangles || sharedMesh.get() != _readMesh || sharedMesh->Version() != _readVersion;
    return !_ownTriangles && _readMesh;
}

void MeshCollider::PrepareShape() {
    if (sharedMesh) {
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
    auto indices = std::make_shared<std::vector<int>>();
    size_t total = 0;
    for (const auto* list : lists) total += list->size() / 3 * 3;
    indices->reserve(total);
    size_t dropped = 0;
    for (const auto* list : lists) {
        // A trailing partial triangle is not a triangle.
        for (size_t i = 0; i + 2 < list->size(); i += 3) {
            uint32_t a = (*list)[i], b = (*list)[i + 1], c = (*list)[i + 2];
            if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) {
                ++dropped;
                continue;
            }
            indices->push_back(int(a));
            indices->push_back(int(b));
            indices->push_back(int(c));
        }
    }
    _vertices = std::make_shared<const std::vector<Vector3>>(vertices);
    _indices = std::move(indices);
    if (dropped)
        Log::Warning(fmt::format("MeshCollider {}: dropped {} triangles with indices out of range", GetName(),
                                 dropped));
    ++_revision;
}

ColliderShape MeshCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Mesh;
    s.meshRevision = _revision;
    return s;
}

}  // namespace engine
