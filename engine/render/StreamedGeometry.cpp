/*
 * Turns particles and lines into triangle lists that face the camera, building new vertices and
 * indices on each call. Both paths append four or two vertices at a time and index them by their
 * position in the list.
 */
#include "engine/render/StreamedGeometry.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

namespace {

Color32 ToColor32(const Vector4& c) {
    auto ch = [](float v) { return static_cast<uint8_t>(glm::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// Corners must run round the edge, since the triangles are 0-1-2 and 2-3-0. The base shifts them
// past earlier quads: the second quad uses 4 to 7.
void AddQuad(StreamedGeometry& s, const Vector3 corners[4], const Vector2 uvs[4], Color32 color) {
    auto base = static_cast<uint32_t>(s.vertices.size());
    for (int i = 0; i < 4; ++i) s.vertices.push_back({corners[i], Vector3(0, 1, 0), color, uvs[i], uvs[i]});
    for (uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) s.indices.push_back(base + i);
}

}  // namespace

StreamedGeometry StreamedGeometry::ParticleQuads(const ParticleSystem& ps, const Transform& camera) {
    StreamedGeometry s;
    Vector3 right = camera.Right(), up = camera.Up();
    for (const auto& p : ps.Particles()) {
        Vector3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
        Vector3 corners[4] = {p.position - r - u, p.position - r + u, p.position + r + u, p.position + r - u};
        Vector4 f = ps.FrameRect(p);
        // The frame rectangle is offset (x, y) and size (z, w), with uvs in the same order as the
        // corners: {0.5, 0, 0.25, 1} spans u from 0.5 to 0.75.
        Vector2 uvs[4] = {{f.x, f.y}, {f.x, f.y + f.w}, {f.x + f.z, f.y + f.w}, {f.x + f.z, f.y}};
        AddQuad(s, corners, uvs, ToColor32(ps.ColorOf(p)));
    }
    return s;
}

StreamedGeometry StreamedGeometry::LineStrip(const LineRenderer& line, const Vector3& cameraPos) {
    StreamedGeometry s;
    const size_t n = line.positions.size();
    // One point makes no segment, and would make the divisor n - 1 below zero.
    if (n < 2) return s;
    std::vector<Vector3> pts(n);
    const Transform& t = line.GetTransform();
    for (size_t i = 0; i < n; ++i)
        pts[i] = line.useWorldSpace ? line.positions[i] : t.TransformPoint(line.positions[i]);
    for (size_t i = 0; i < n; ++i) {
        float k = static_cast<float>(i) / static_cast<float>(n - 1);
        // Inner points take the direction between both neighbours, which smooths the bends; the
        // end points use their single segment.
        Vector3 dir = pts[std::min(i + 1, n - 1)] - pts[i > 0 ? i - 1 : 0];
        Vector3 side = glm::cross(dir, cameraPos - pts[i]);
        float len = glm::length(side);
        // The cross product vanishes when points coincide or the line runs straight at the camera;
        // a fixed side avoids dividing by zero.
        side = len > 1e-6f ? side / len : Vector3(0, 1, 0);
        side *= glm::mix(line.startWidth, line.endWidth, k) * 0.5f;
        Color32 c = ToColor32(glm::mix(line.startColor, line.endColor, k));
        s.vertices.push_back({pts[i] - side, Vector3(0, 1, 0), c, {k, 0}, {k, 0}});
        s.vertices.push_back({pts[i] + side, Vector3(0, 1, 0), c, {k, 1}, {k, 1}});
        if (i + 1 < n) {
            // Each point owns vertices 2i and 2i + 1, so i = 1 gives triangles 2-3-5 and 5-4-2.
            auto b = static_cast<uint32_t>(i * 2);
            for (uint32_t j : {b, b + 1, b + 3, b + 3, b + 2, b}) s.indices.push_back(j);
        }
    }
    return s;
}

}  // namespace engine
