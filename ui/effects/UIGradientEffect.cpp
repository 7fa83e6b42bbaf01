#include "ui/effects/UIGradientEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Graphic.h"

namespace vg {

using engine::Color32;
using engine::UiMesh;
using engine::UiMeshVertex;
using engine::UiRect;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

void UIGradientEffect::MarkDirty() {
    if (auto* g = GetGraphic()) g->SetVerticesDirty();
}

UiRect UIGradientEffect::GetBounds(const std::vector<UiMeshVertex>& vertices) {
    if (vertices.empty()) return {};
    Vector2 mn(vertices[0].position), mx(vertices[0].position);
    for (auto& v : vertices) {
        mn = glm::min(mn, Vector2(v.position));
        mx = glm::max(mx, Vector2(v.position));
    }
    return UiRect::MinMax(mn, mx);
}

float UIGradientEffect::AxisOf(const UiMeshVertex& v) const {
    return _gradientType == Type::Horizontal ? v.position.x : v.position.y;
}

Color32 UIGradientEffect::BlendColor(Color32 a, Vector4 b) const {
    Vector4 fa(a.r / 255.0f, a.g / 255.0f, a.b / 255.0f, a.a / 255.0f);
    Vector4 r = b;
    if (_blendMode == Blend::Add) r = fa + b;
    if (_blendMode == Blend::Multiply) r = fa * b;
    // Sums over 1 saturate instead of wrapping round.
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(r.x), byte(r.y), byte(r.z), byte(r.w)};
}

std::vector<float> UIGradientEffect::FindStops(float zoomOffset, const UiRect& bounds) const {
    float o = (1 - zoomOffset) * _offset;
    float low = zoomOffset - o, high = (1 - zoomOffset) - o;
    std::vector<float> values;
    for (auto& k : _effectGradient.colorKeys) {
        if (k.time >= high) break;
        if (k.time > low) values.push_back((k.time - low) * _zoom);
    }
    for (auto& k : _effectGradient.alphaKeys) {
        if (k.time >= high) break;
        if (k.time > low) values.push_back((k.time - low) * _zoom);
    }
    std::sort(values.begin(), values.end());
    bool horizontal = _gradientType == Type::Horizontal;
    float axisMin = horizontal ? bounds.XMin() : bounds.YMin();
    float axisSize = horizontal ? bounds.width : bounds.height;
    std::vector<float> stops;
    for (float v : values) {
        float p = axisMin + axisSize * v;
        if (!stops.empty() && p - stops.back() < 2) continue;
        stops.push_back(p);
    }
    return stops;
}

UiMeshVertex UIGradientEffect::CreateSplitVertex(const UiMeshVertex& A, const UiMeshVertex& B,
                                                 float stop) const {
    UiMeshVertex v;
    float a;
    if (_gradientType == Type::Horizontal) {
        a = (A.position.x - stop) / (A.position.x - B.position.x);
        v.position = {stop, A.position.y - a * (A.position.y - B.position.y), A.position.z};
    } else {
        a = (A.position.y - stop) / (A.position.y - B.position.y);
        v.position = {A.position.x - a * (A.position.x - B.position.x), stop, A.position.z};
    }
    v.uv0 = A.uv0 - a * (A.uv0 - B.uv0);
    v.normal = A.normal;
    v.tangent = Vector4(0);
    v.uv1 = v.uv2 = v.uv3 = Vector2(0);
    v.color = {255, 255, 255, 255};
    return v;
}

void UIGradientEffect::SplitTrianglesAtGradientStops(const std::vector<UiMeshVertex>& vertices,
                                                     const UiRect& bounds, float zoomOffset,
                                                     UiMesh& mesh) const {
    std::vector<float> stops = FindStops(zoomOffset, bounds);
    if (stops.empty()) return;
    mesh.Clear();
    for (size_t k = 0; k + 2 < vertices.size(); k += 3) {
        const UiMeshVertex* tri[3] = {&vertices[k], &vertices[k + 1], &vertices[k + 2]};
        float p[3] = {AxisOf(*tri[0]), AxisOf(*tri[1]), AxisOf(*tri[2])};
        float lo = std::min({p[0], p[1], p[2]}), hi = std::max({p[0], p[1], p[2]});
        std::vector<float> cuts;
        for (float s : stops)
            if (s > lo && s < hi) cuts.push_back(s);
        auto base = static_cast<uint32_t>(mesh.vertices.size());
        if (cuts.empty()) {
            for (auto* v : tri) mesh.AddVert(*v);
            mesh.AddTriangle(base, base + 1, base + 2);
            continue;
        }
        // Each band between two cuts is the convex piece of the triangle inside it: its corners
        // and the edge crossings, in order round the triangle, drawn as a fan.
        std::vector<float> levels{-1e30f};
        levels.insert(levels.end(), cuts.begin(), cuts.end());
        levels.push_back(1e30f);
        for (size_t b = 0; b + 1 < levels.size(); ++b) {
            float a0 = levels[b], a1 = levels[b + 1];
            std::vector<UiMeshVertex> poly;
            for (int i = 0; i < 3; ++i) {
                int j = (i + 1) % 3;
                if (p[i] >= a0 && p[i] <= a1) poly.push_back(*tri[i]);
                // The same crossing is made from the same edge order for both bands it joins.
                int e0 = std::min(i, j), e1 = std::max(i, j);
                std::vector<float> crossings;
                for (float s : {a0, a1})
                    if (s > std::min(p[i], p[j]) && s < std::max(p[i], p[j])) crossings.push_back(s);
                if (p[j] < p[i]) std::reverse(crossings.begin(), crossings.end());
                if (crossings.size() == 2 && crossings[0] == crossings[1]) crossings.pop_back();
                for (float s : crossings) poly.push_back(CreateSplitVertex(*tri[e0], *tri[e1], s));
            }
            if (poly.size() < 3) continue;
            auto start = static_cast<uint32_t>(mesh.vertices.size());
            for (auto& v : poly) mesh.AddVert(v);
            for (uint32_t i = 1; i + 1 < poly.size(); ++i) mesh.AddTriangle(start, start + i, start + i + 1);
        }
    }
}

void UIGradientEffect::ModifyMesh(UiMesh& mesh) {
    if (!IsActiveAndEnabled() || mesh.CurrentVertCount() == 0) return;
    // A zoom of 0 would stretch the gradient without end; the mesh is left as it is.
    if (_zoom == 0) return;
    std::vector<UiMeshVertex> vertices = mesh.GetVertexStream();
    if (vertices.empty()) return;
    UiRect bounds = GetBounds(vertices);
    float zoomOffset = (1 - 1 / _zoom) * 0.5f;
    auto inv = [](float size) { return size > 0 ? 1 / size : 0.0f; };
    switch (_gradientType) {
        case Type::Horizontal:
        case Type::Vertical: {
            if (_modifyVertices) SplitTrianglesAtGradientStops(vertices, bounds, zoomOffset, mesh);
            bool horizontal = _gradientType == Type::Horizontal;
            float axisMin = horizontal ? bounds.XMin() : bounds.YMin();
            float scale = inv(horizontal ? bounds.width : bounds.height) / _zoom;
            for (auto& v : mesh.vertices) {
                float t = (AxisOf(v) - axisMin) * scale - (_offset * (1 - zoomOffset) - zoomOffset);
                v.color = BlendColor(v.color, _effectGradient.Evaluate(t));
            }
            break;
        }
        case Type::Radial: {
            Vector2 centre = bounds.Center();
            if (_modifyVertices) {
                float z = vertices[0].position.z;
                mesh.Clear();
                for (int i = 0; i < 64; ++i) {
                    float angle = static_cast<float>(i) * 360.0f * 0.015625f * 0.017453292f;
                    float c = std::cos(angle), s = std::sin(angle);
                    mesh.AddVert(Vector3(c * bounds.width / 2, s * bounds.height / 2, z),
                                 {255, 255, 255, 255}, Vector2((c + 1) * 0.5f, (s + 1) * 0.5f));
                }
                mesh.AddVert(Vector3(centre, z), {255, 255, 255, 255}, Vector2(0.5f, 0.5f));
                for (uint32_t i = 1; i < 64; ++i) mesh.AddTriangle(i - 1, i, 64);
                mesh.AddTriangle(0, 63, 64);
            }
            float sx = inv(bounds.width) / _zoom, sy = inv(bounds.height) / _zoom;
            for (auto& v : mesh.vertices) {
                float dx = std::abs(v.position.x - centre.x) * sx,
                      dy = std::abs(v.position.y - centre.y) * sy;
                float t = 2 * std::sqrt(dx * dx + dy * dy) - _offset;
                v.color = BlendColor(v.color, _effectGradient.Evaluate(t));
            }
            break;
        }
        case Type::Diamond: {
            // The middle of the graphic's bounds, on both axes.
            Vector3 centre(bounds.Center(), vertices[0].position.z);
            if (_modifyVertices) {
                auto n = static_cast<uint32_t>(vertices.size());
                mesh.Clear();
                for (auto& v : vertices) mesh.AddVert(v);
                mesh.AddVert(centre, {255, 255, 255, 255}, Vector2(0.5f, 0.5f));
                for (uint32_t i = 1; i < n; ++i) mesh.AddTriangle(i - 1, i, n);
                mesh.AddTriangle(0, n - 1, n);
            }
            float scale = inv(bounds.height) / _zoom;
            for (auto& v : mesh.vertices) {
                float t = glm::distance(v.position, centre) * scale - _offset;
                v.color = BlendColor(v.color, _effectGradient.Evaluate(t));
            }
            break;
        }
    }
}

}  // namespace vg
