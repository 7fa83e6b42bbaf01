#pragma once
// Simple meshes built in code: test scenes, the sky dome, debug shapes.

#include <memory>

#include "engine/render/Mesh.h"

namespace engine {

class MeshPrimitives {
public:
    // A unit cube centred on the origin with normals, uv and per-face colour.
    static std::shared_ptr<Mesh> Cube(Color32 color = {255, 255, 255, 255});
    // A quad in the xy plane facing -z, from (-0.5,-0.5) to (0.5,0.5).
    static std::shared_ptr<Mesh> Quad(Color32 color = {255, 255, 255, 255});
    // A sphere seen from inside (triangles face the centre): the sky dome.
    static std::shared_ptr<Mesh> SkySphere(float radius, int rings = 16, int segments = 24);
};

}  // namespace engine
