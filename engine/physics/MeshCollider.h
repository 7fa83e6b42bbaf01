#pragma once
// A static triangle-mesh collider. Its triangles come from a shared triangle list (a drawn mesh
// can be given: the index lists of its collider parts, or of every part, in order) or from plain
// arrays. They are read again when the collider is enabled, on Rebuild(), and when the list's
// version has changed at the next fixed step or SyncTransforms(); its entity's moves are picked up
// at those points too.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/TriangleList.h"
#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
public:
    std::shared_ptr<TriangleList> sharedMesh;

    // Uses these triangles instead of a shared list (sharedMesh is cleared).
    void SetTriangles(std::vector<Vector3> vertices, std::vector<uint32_t> indices);
    // Reads the triangles (and the entity's transform) again now.
    void Rebuild();

    // The triangles as last read, each position they use held once; triangles with an index out
    // of range are dropped.
    const std::vector<Vector3>& Vertices() const { return *_vertices; }
    const std::vector<int>& Indices() const { return *_indices; }
    size_t TriangleCount() const { return _indices->size() / 3; }
    // The same arrays, shared with the physics shape built from them: a new read makes new
    // arrays, so a shape keeps the ones it was built from.
    std::shared_ptr<const std::vector<Vector3>> SharedVertices() const { return _vertices; }
    std::shared_ptr<const std::vector<int>> SharedIndices() const { return _indices; }

    ColliderShape Shape() const override;
    void PrepareShape() override;
    bool ShapeMayHaveChanged() const override;
    void OnEnable() override;

private:
    void ReadTriangles(const std::vector<Vector3>& vertices,
                       const std::vector<const std::vector<uint32_t>*>& lists);

    std::shared_ptr<const std::vector<Vector3>> _vertices = std::make_shared<std::vector<Vector3>>();
    std::shared_ptr<const std::vector<int>> _indices = std::make_shared<std::vector<int>>();
    const TriangleList* _readMesh = nullptr;
    uint64_t _readVersion = 0;
    uint64_t _revision = 0;
    bool _dirty = true;
    bool _ownTriangles = false;
    std::vector<Vector3> _plainVertices;
    std::vector<uint32_t> _plainIndices;
};

}  // namespace engine
