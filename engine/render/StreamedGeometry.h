#pragma once
// Geometry made again for every camera and frame: particles as quads facing the camera, lines as
// strips turned towards it. The renderer streams it to the GPU as it draws.

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/GlDevice.h"

namespace engine {

class LineRenderer;
class ParticleSystem;
class Transform;

struct StreamedGeometry {
    std::vector<GlVertex> vertices;
    std::vector<uint32_t> indices;

    static StreamedGeometry ParticleQuads(const ParticleSystem& particles, const Transform& camera);
    static StreamedGeometry LineStrip(const LineRenderer& line, const Vector3& cameraPos);
};

}  // namespace engine
