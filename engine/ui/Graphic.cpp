/*
 * Builds the mesh of a UI element: BuildMesh clears it, lets PopulateMesh fill it, then passes it
 * through the enabled mesh effects, each editing what the previous one left. The effects' own
 * enable and disable hooks mark the graphic dirty, because either change alters that result.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Entity.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::OnCreate() {
    if (!dynamic_cast<RectTransform*>(&GetTransform())) GetEntity().UseTransform<RectTransform>();
}

// Looks the transform up on each call instead of keeping a pointer, and converts it if it is not a
// RectTransform.
RectTransform& Graphic::Rect() const {
    if (auto* rt = dynamic_cast<RectTransform*>(&GetTransform())) return *rt;
    return GetEntity().UseTransform<RectTransform>();
}

Canvas* Graphic::GetCanvas() const {
    return GetEntity().GetComponentInParent<Canvas>();
}

void Graphic::BuildMesh(UiMesh& mesh) const {
    mesh.Clear();
    PopulateMesh(mesh);
    for (auto* effect : GetEntity().GetComponents<BaseMeshEffect>())
        if (effect->Enabled()) effect->ModifyMesh(mesh);
}

void Graphic::PopulateMesh(UiMesh& mesh) const {
    UiRect r = Rect().GetRect();
    AddRectQuad(mesh, {r.x, r.y, r.width, r.height}, {0, 0, 1, 1}, color);
}

void Graphic::AddRectQuad(UiMesh& mesh, Vector4 rect, Vector4 uv, Color32 c) const {
    UiMeshVertex v[4];
    // Corners run clockwise from the bottom left, and the uvs below must keep this order. {10, 20,
    // 100, 50} gives (10,20), (10,70), (110,70), (110,20).
    Vector2 p[4] = {{rect.x, rect.y},
                    {rect.x, rect.y + rect.w},
                    {rect.x + rect.z, rect.y + rect.w},
                    {rect.x + rect.z, rect.y}};
    Vector2 t[4] = {{uv.x, uv.y}, {uv.x, uv.y + uv.w}, {uv.x + uv.z, uv.y + uv.w}, {uv.x + uv.z, uv.y}};
    for (int i = 0; i < 4; ++i) {
        v[i].position = Vector3(p[i], 0);
        v[i].uv0 = t[i];
        v[i].color = c;
    }
    mesh.AddQuad(v);
}

Graphic* BaseMeshEffect::GetGraphic() const {
    return GetEntity().GetComponent<Graphic>();
}
void BaseMeshEffect::OnEnable() {
    if (auto* g = GetGraphic()) g->SetVerticesDirty();
}
void BaseMeshEffect::OnDisable() {
    if (auto* g = GetGraphic()) g->SetVerticesDirty();
}

}  // namespace engine
