#pragma once
// The base of everything the UI draws: it fills a mesh in its rect transform's local space,
// lets the mesh effects on its entity edit it, and can be hit by pointer raycasts.

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Canvas;
class RectTransform;
class RenderTexture;
class Texture2D;

class Graphic : public Component {
public:
    Color32 color{255, 255, 255, 255};
    bool raycastTarget = true;

    void OnCreate() override;

    RectTransform& Rect() const;
    Canvas* GetCanvas() const;
    virtual std::shared_ptr<Texture2D> MainTexture() const { return nullptr; }
    // An off-screen camera image drawn in place of the main texture; none for most graphics.
    virtual std::shared_ptr<RenderTexture> MainRenderTexture() const { return nullptr; }

    // The final local-space mesh: PopulateMesh, then every enabled mesh effect.
    void BuildMesh(UiMesh& mesh) const;
    virtual void PopulateMesh(UiMesh& mesh) const;

    // Selectables tint their target graphic; fades change this factor, not the colour.
    void SetTint(Color32 tint) { _tint = tint; }
    Color32 Tint() const { return _tint; }
    void SetAlphaFactor(float alpha) { _alphaFactor = alpha; }
    float AlphaFactor() const { return _alphaFactor; }

    // Marks the mesh for rebuilding. The canvas rebuilds every frame; the count lets owners
    // see that a change was noticed.
    void SetVerticesDirty() { ++_dirtyCount; }
    int VerticesDirtyCount() const { return _dirtyCount; }

    // Whether a screen point inside the rectangle really hits (transparent pixels may not).
    virtual bool IsRaycastLocationValid(Vector2 /*screenPoint*/) const { return true; }

protected:
    // Adds the rectangle as one quad with the given uv rectangle (x, y, width, height).
    void AddRectQuad(UiMesh& mesh, Vector4 rect, Vector4 uv, Color32 c) const;

private:
    Color32 _tint{255, 255, 255, 255};
    float _alphaFactor = 1;
    int _dirtyCount = 0;
};

}  // namespace engine
