#pragma once
// Tints the vertices of the graphic on its entity with a colour gradient, horizontally,
// vertically, radially or as a diamond. With modifyVertices on it first adds vertex rows where
// the gradient's keys fall (horizontal, vertical) or replaces the mesh by an ellipse or a fan
// (radial, diamond), so the keys are not smeared across large triangles.

#include <vector>

#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/UiRect.h"
#include "ui/effects/ColorGradient.h"

namespace vg {

class UIGradientEffect : public engine::BaseMeshEffect {
public:
    enum class Type { Horizontal = 0, Vertical = 1, Radial = 2, Diamond = 3 };
    enum class Blend { Override = 0, Add = 1, Multiply = 2 };

    Type GradientType() const { return _gradientType; }
    void SetGradientType(Type v) { Set(_gradientType, v); }
    Blend BlendMode() const { return _blendMode; }
    void SetBlendMode(Blend v) { Set(_blendMode, v); }
    bool ModifyVertices() const { return _modifyVertices; }
    void SetModifyVertices(bool v) { Set(_modifyVertices, v); }
    float Offset() const { return _offset; }
    void SetOffset(float v) { Set(_offset, v); }
    float Zoom() const { return _zoom; }
    void SetZoom(float v) { Set(_zoom, v); }
    const ColorGradient& EffectGradient() const { return _effectGradient; }
    void SetEffectGradient(const ColorGradient& v) {
        _effectGradient = v;
        MarkDirty();
    }

    void ModifyMesh(engine::UiMesh& mesh) override;

    static engine::UiRect GetBounds(const std::vector<engine::UiMeshVertex>& vertices);
    // Positions along the mesh axis where a gradient key falls inside the visible window.
    std::vector<float> FindStops(float zoomOffset, const engine::UiRect& bounds) const;
    void SplitTrianglesAtGradientStops(const std::vector<engine::UiMeshVertex>& vertices,
                                       const engine::UiRect& bounds, float zoomOffset,
                                       engine::UiMesh& mesh) const;
    engine::UiMeshVertex CreateSplitVertex(const engine::UiMeshVertex& vertex1,
                                           const engine::UiMeshVertex& vertex2, float stop) const;
    engine::Color32 BlendColor(engine::Color32 colorA, engine::Vector4 colorB) const;

private:
    template <class T>
    void Set(T& field, T value) {
        field = value;
        MarkDirty();
    }
    void MarkDirty();
    float AxisOf(const engine::UiMeshVertex& v) const;

    Type _gradientType = Type::Horizontal;
    Blend _blendMode = Blend::Multiply;
    bool _modifyVertices = true;
    float _offset = 0;
    float _zoom = 1;
    ColorGradient _effectGradient;
};

}  // namespace vg
