/*
 * Turns models and block cubes into lists of triangles in world space, then paints those lists
 * onto a Canvas without a graphics device. Fit chooses scale and centre for a list; Project and
 * Draw both go through ToView with the same view, so a point given to Project lands where Draw
 * would paint it. Nothing is kept between calls, but triangles hold bare pointers to their tiles,
 * so the tiles must live until Draw is done. Outline reads finished alpha values and therefore
 * belongs after Draw.
 */
#include "tools/content_gen/ModelPicture.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Entity.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace content {

namespace {

// The material of the models' plain coloured boxes.
constexpr const char* kModelMaterial = "character";

// Walks the tree depth first. An inactive entity cuts off its whole subtree, while a disabled or
// unsuitable renderer drops only its own mesh and its children are still visited.
void CollectFrom(const engine::Entity& entity, ModelTriangles& into) {
    if (!entity.ActiveSelf()) return;
    const auto* renderer = entity.GetComponent<engine::MeshRenderer>();
    const auto* filter = entity.GetComponent<engine::MeshFilter>();
    // Only the first material decides; once it matches, all sub-meshes are taken.
    if (renderer && renderer->Enabled() && filter && filter->mesh && !renderer->sharedMaterials.empty() &&
        renderer->sharedMaterials[0] && renderer->sharedMaterials[0]->shader == kModelMaterial) {
        const engine::Mesh& mesh = *filter->mesh;
        const glm::mat4 world = entity.GetTransform().LocalToWorldMatrix();
        // Indices are read in threes. Testing i + 2 < size skips an incomplete last triple and
        // also copes with an empty part, where an unsigned size - 2 would wrap round.
        for (const auto& part : mesh.subMeshes)
            for (size_t i = 0; i + 2 < part.size(); i += 3) {
                ModelTriangle t;
                for (int k = 0; k < 3; ++k)
                    t.corners[size_t(k)] = glm::vec3(world * glm::vec4(mesh.vertices[part[i + size_t(k)]], 1));
                // The first corner's colour stands for the whole triangle, so faces stay flat. A
                // mesh with no colour for that vertex comes out white.
                if (part[i] < mesh.colors.size()) {
                    const engine::Color32 c = mesh.colors[part[i]];
                    t.colour = {c.r, c.g, c.b, c.a};
                } else {
                    t.colour = {255, 255, 255, 255};
                }
                into.push_back(t);
            }
    }
    for (const auto& child : entity.Children()) CollectFrom(*child, into);
}

// Sine and cosine of an angle of at most a half turn, by their series in plain arithmetic: the
// system's own may round differently on another processor, and the pictures must be the same
// bytes wherever the generator runs.
void SineCosine(float degrees, float& sine, float& cosine) {
    const double x = double(degrees) * 3.14159265358979323846 / 180;
    double s = 0, c = 0, term = 1;  // term = x^n / n!
    // The signs repeat every four terms: 1 and -x^2/2 go to the cosine, x and -x^3/6 to the sine.
    // At a half turn the first term left out is about 3e-18, below what a double can resolve near
    // 1; larger angles would need more terms.
    for (int n = 0; n < 30; ++n) {
        if (n % 4 == 0) c += term;
        if (n % 4 == 1) s += term;
        if (n % 4 == 2) c -= term;
        if (n % 4 == 3) s -= term;
        term *= x / double(n + 1);
    }
    sine = float(s);
    cosine = float(c);
}

// Moves the pivot to the origin, turns about y, then tips about x. In the result x runs right, y
// up and z towards the viewer, still in world units; Draw relies on a larger z being nearer.
glm::vec3 ToView(const ModelView& view, glm::vec3 p) {
    float sy, cy, sp, cp;
    SineCosine(view.yawDegrees, sy, cy);
    SineCosine(view.pitchDegrees, sp, cp);
    p -= view.pivot;
    const glm::vec3 turned{p.x * cy + p.z * sy, p.y, -p.x * sy + p.z * cy};
    return {turned.x, turned.y * cp - turned.z * sp, turned.y * sp + turned.z * cp};
}

// The light comes from above, a little from the left and the front; half-Lambert keeps the
// faces turned away readable.
float Brightness(glm::vec3 normal) {
    const glm::vec3 light = glm::normalize(glm::vec3(-0.3f, 1.0f, 0.6f));
    const float d = glm::dot(normal, light);
    // Maps d from -1..1 to 0.6..1.0: a face turned fully away gets 0.6, one edge-on to the light
    // 0.8.
    return 0.6f + 0.4f * (d * 0.5f + 0.5f);
}

// Takes the nearest pixel without blending. v is flipped because picture rows count downwards, and
// the clamp catches the far edge: on a 16-pixel tile uv.x = 1 gives 16, which becomes 15.
Rgba Sample(const Canvas& tile, glm::vec2 uv) {
    const int x = std::clamp(int(std::floor(uv.x * float(tile.Width()))), 0, tile.Width() - 1);
    const int y = std::clamp(int(std::floor((1 - uv.y) * float(tile.Height()))), 0, tile.Height() - 1);
    return tile.Get(x, y);
}

}  // namespace

ModelTriangles ModelPicture::Collect(const engine::Entity& root) {
    ModelTriangles triangles;
    CollectFrom(root, triangles);
    return triangles;
}

void ModelPicture::AddBlock(ModelTriangles& into, glm::vec3 centre, glm::vec3 size,
                            const std::array<const Canvas*, 6>& faces) {
    struct Face {
        glm::vec3 normal, u, v;  // u and v run along the face with its tile (v up)
    };
    // The rows must keep the order of `faces`. In each row the cross product of u and v is the
    // normal, so all faces wind the same way.
    const Face sides[6] = {{{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                           {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},   {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
                           {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}};
    const glm::vec3 half = size * 0.5f;
    for (int f = 0; f < 6; ++f) {
        const Face& s = sides[f];
        // Each axis vector has one non-zero component, so multiplying by half picks the matching
        // size. With size (0.5, 1, 1) the front face gets u = (0.25, 0, 0) and v = (0, 0.5, 0).
        const glm::vec3 c = centre + s.normal * half, u = s.u * half, v = s.v * half;
        const glm::vec3 quad[4] = {c - u - v, c + u - v, c + u + v, c - u + v};
        const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (const auto& tri : {std::array<int, 3>{0, 1, 2}, std::array<int, 3>{0, 2, 3}}) {
            ModelTriangle t;
            for (int k = 0; k < 3; ++k) {
                t.corners[size_t(k)] = quad[tri[size_t(k)]];
                t.uv[size_t(k)] = uvs[tri[size_t(k)]];
            }
            t.texture = faces[size_t(f)];
            t.colour = {255, 255, 255, 255};
            into.push_back(t);
        }
    }
}

// Works on a copy, keeping uv, colour and tile pointers. The result is not divided by w, so the
// matrix has to be affine.
ModelTriangles ModelPicture::Transformed(const ModelTriangles& triangles, const glm::mat4& transform) {
    ModelTriangles moved = triangles;
    for (auto& t : moved)
        for (auto& corner : t.corners) corner = glm::vec3(transform * glm::vec4(corner, 1));
    return moved;
}

// Keeps the caller's two angles and replaces the rest. The margin must stay below 0.5, or no
// usable width is left and the scale is no longer positive.
ModelView ModelPicture::Fit(const ModelTriangles& triangles, ModelView view, int width, int height, float margin) {
    view.pivot = glm::vec3(0);
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    glm::vec3 worldLo(std::numeric_limits<float>::max()), worldHi(-std::numeric_limits<float>::max());
    for (const auto& t : triangles)
        for (const auto& corner : t.corners) {
            const glm::vec3 p = ToView(view, corner);
            lo = glm::min(lo, glm::vec2(p));
            hi = glm::max(hi, glm::vec2(p));
            worldLo = glm::min(worldLo, corner);
            worldHi = glm::max(worldHi, corner);
        }
    // With no corners the bounds still hold their extreme start values, so the caller's scale and
    // centre go back unchanged.
    if (triangles.empty()) return view;
    // The lower limit avoids dividing by zero when everything projects onto a line or a point.
    const glm::vec2 extent = glm::max(hi - lo, glm::vec2(1e-3f));
    const float usable = 1 - 2 * margin;
    // The tighter direction wins: an extent of 2 x 1 in a 100 x 100 picture with margin 0.1 allows
    // 40 and 80, so 40 is used.
    view.pixelsPerUnit = std::min(float(width) * usable / extent.x, float(height) * usable / extent.y);
    // The middle of the projected box lands in the middle of the picture.
    const glm::vec2 middle = (lo + hi) * 0.5f;
    view.centre = {float(width) * 0.5f - middle.x * view.pixelsPerUnit,
                   float(height) * 0.5f + middle.y * view.pixelsPerUnit};
    return view;
}

glm::vec2 ModelPicture::Project(const ModelView& view, glm::vec3 point) {
    const glm::vec3 v = ToView(view, point);
    return {view.centre.x + v.x * view.pixelsPerUnit, view.centre.y - v.y * view.pixelsPerUnit};
}

// Paints into buffers `supersample` times larger each way, then averages each block of samples
// into one canvas pixel.
void ModelPicture::Draw(Canvas& canvas, const ModelTriangles& triangles, const ModelView& view, int supersample) {
    const int ss = std::max(1, supersample);
    const int w = canvas.Width() * ss, h = canvas.Height() * ss;
    std::vector<float> depth(size_t(w) * size_t(h), -std::numeric_limits<float>::max());
    std::vector<Rgba> colour(size_t(w) * size_t(h), Rgba{0, 0, 0, 0});
    for (const auto& t : triangles) {
        glm::vec3 p[3];
        for (int k = 0; k < 3; ++k) {
            const glm::vec3 v = ToView(view, t.corners[size_t(k)]);
            p[k] = {(view.centre.x + v.x * view.pixelsPerUnit) * float(ss),
                    (view.centre.y - v.y * view.pixelsPerUnit) * float(ss), v.z};
        }
        glm::vec3 normal = glm::cross(t.corners[1] - t.corners[0], t.corners[2] - t.corners[0]);
        // A triangle without area has no direction, and normalising its zero vector would give
        // NaN.
        if (glm::length(normal) < 1e-9f) continue;
        normal = glm::normalize(normal);
        // Shade the side that faces the viewer.
        const glm::vec3 viewNormal = ToView(view, view.pivot + normal);
        // ToView subtracts the pivot again, so viewNormal is a pure direction. Flipping instead of
        // skipping means triangles are drawn from both sides, whatever their winding.
        if (viewNormal.z < 0) normal = -normal;
        const float light = Brightness(normal);
        // Twice the signed area on the picture. Its sign doesn't matter, since the weights below
        // are divided by it; near zero the triangle is seen edge-on.
        const float area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[1].y - p[0].y) * (p[2].x - p[0].x);
        if (std::fabs(area) < 1e-6f) continue;
        const int x0 = std::max(0, int(std::floor(std::min({p[0].x, p[1].x, p[2].x}))));
        const int x1 = std::min(w - 1, int(std::ceil(std::max({p[0].x, p[1].x, p[2].x}))));
        const int y0 = std::max(0, int(std::floor(std::min({p[0].y, p[1].y, p[2].y}))));
        const int y1 = std::min(h - 1, int(std::ceil(std::max({p[0].y, p[1].y, p[2].y}))));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const float px = float(x) + 0.5f, py = float(y) + 0.5f;
                const float b0 = ((p[1].x - px) * (p[2].y - py) - (p[1].y - py) * (p[2].x - px)) / area;
                const float b1 = ((p[2].x - px) * (p[0].y - py) - (p[2].y - py) * (p[0].x - px)) / area;
                const float b2 = 1 - b0 - b1;
                // Edges count as inside, so two triangles sharing an edge leave no gap between
                // them.
                if (b0 < 0 || b1 < 0 || b2 < 0) continue;
                const float z = b0 * p[0].z + b1 * p[1].z + b2 * p[2].z;
                const size_t at = size_t(y) * size_t(w) + size_t(x);
                // At equal depth the triangle drawn first stays.
                if (z <= depth[at]) continue;
                Rgba c = t.colour;
                if (t.texture) {
                    c = Sample(*t.texture, b0 * t.uv[0] + b1 * t.uv[1] + b2 * t.uv[2]);
                    // Must come before the depth is written, or a hole in a tile would hide what
                    // lies behind it.
                    if (c.a < 128) continue;  // the cut-out parts of a tile
                }
                depth[at] = z;
                colour[at] = Shade(Rgba{c.r, c.g, c.b, 255}, light);
            }
    }
    // Averaged down and laid over the canvas by coverage.
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            float r = 0, g = 0, b = 0;
            int covered = 0;
            for (int sy = 0; sy < ss; ++sy)
                for (int sx = 0; sx < ss; ++sx) {
                    const Rgba c = colour[size_t(y * ss + sy) * size_t(w) + size_t(x * ss + sx)];
                    if (c.a == 0) continue;
                    r += c.r, g += c.g, b += c.b;
                    ++covered;
                }
            if (covered == 0) continue;
            // With 3 x 3 samples of which 4 are covered, a is 0.44 and an empty pixel gets alpha
            // 113.
            const float a = float(covered) / float(ss * ss);
            // Divides by the covered samples only, so the empty ones, stored as black, don't
            // darken the edges.
            const Rgba src{uint8_t(r / float(covered)), uint8_t(g / float(covered)), uint8_t(b / float(covered)), 255};
            const Rgba under = canvas.Get(x, y);
            if (under.a == 0) {
                canvas.Set(x, y, Rgba{src.r, src.g, src.b, uint8_t(std::lround(a * 255))});
            } else {
                Rgba out = Mix(under, src, a);
                // Coverage fills part of the remaining transparency: alpha 100 covered by half
                // becomes 177.
                out.a = uint8_t(std::min(255.0f, float(under.a) + a * (255.0f - float(under.a))));
                canvas.Set(x, y, out);
            }
        }
}

void ModelPicture::Outline(Canvas& canvas, Rgba rim) {
    // Neighbours are read from an untouched copy; reading the canvas being changed would let new
    // rim pixels grow further rim. The rim is one pixel wide, diagonals included, and replaces
    // faint edge pixels below alpha 128.
    const Canvas before = canvas;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            if (before.Get(x, y).a >= 128) continue;
            bool edge = false;
            for (int dy = -1; dy <= 1 && !edge; ++dy)
                for (int dx = -1; dx <= 1 && !edge; ++dx) edge = before.Get(x + dx, y + dy).a >= 128;
            if (edge) canvas.Set(x, y, rim);
        }
}

}  // namespace content
