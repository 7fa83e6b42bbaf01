#pragma once
// Pictures of the game's own models, drawn in software: the coloured boxes of a model template
// (a character, a tool) as the game builds them, and block cubes wearing the theme's tiles,
// projected orthographically from the front-right and a little above. The nearest surface wins
// (a depth buffer, so boxes that touch or sit inside one another draw right), each face is
// shaded by how it turns to the light, and the edges are smoothed by drawing larger and
// averaging down.

#include <array>
#include <vector>

#include "engine/math/Math.h"
#include "tools/content_gen/Canvas.h"

namespace engine {
class Entity;
}

namespace content {

struct ModelTriangle {
    std::array<glm::vec3, 3> corners;
    std::array<glm::vec2, 3> uv{};
    Rgba colour;
    // A tile the face wears (uv 0..1 across it, v up); none: the flat colour.
    const Canvas* texture = nullptr;
};

using ModelTriangles = std::vector<ModelTriangle>;

// Where the world lands on the picture: turned by `yawDegrees` about the vertical, tipped by
// `pitchDegrees` towards the viewer, then `pixelsPerUnit` with `pivot` at `centre`.
struct ModelView {
    float yawDegrees = -30;
    float pitchDegrees = 20;
    float pixelsPerUnit = 32;
    glm::vec3 pivot{0};
    glm::vec2 centre{0};
};

class ModelPicture {
public:
    // The triangles of every shown vertex-coloured mesh under `root` (the models' own boxes),
    // in world space; shadows, effects and block previews, which wear other materials, are
    // left out.
    static ModelTriangles Collect(const engine::Entity& root);
    // The six faces of a block cube: `faces` in the order top, bottom, front, back, left, right.
    static void AddBlock(ModelTriangles& into, glm::vec3 centre, glm::vec3 size,
                         const std::array<const Canvas*, 6>& faces);
    static ModelTriangles Transformed(const ModelTriangles& triangles, const glm::mat4& transform);
    // The view that fits the triangles into a width x height picture with `margin` (a share of
    // the picture) left free on every side.
    static ModelView Fit(const ModelTriangles& triangles, ModelView view, int width, int height, float margin);
    // Where a world point lands on the picture.
    static glm::vec2 Project(const ModelView& view, glm::vec3 point);
    // Draws over the canvas (a transparent canvas keeps the rest transparent).
    static void Draw(Canvas& canvas, const ModelTriangles& triangles, const ModelView& view, int supersample = 3);
    // A dark rim round everything drawn on a transparent canvas, so a picture reads on any card.
    static void Outline(Canvas& canvas, Rgba rim);
};

}  // namespace content
