#include "engine/ui/Canvas.h"

#include "engine/core/Entity.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistry.h"

namespace engine {
namespace {
void Collect(const Entity& e, std::vector<Graphic*>& out) {
    if (!e.ActiveSelf()) return;
    for (auto& c : e.Components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->IsActiveAndEnabled()) out.push_back(g);
    for (auto& child : e.Children()) Collect(*child, out);
}
}  // namespace

Canvas::Canvas() {
    UiRegistry<Canvas>::Add(this);
}

Canvas::~Canvas() {
    UiRegistry<Canvas>::Remove(this);
}

void Canvas::OnCreate() {
    if (!dynamic_cast<RectTransform*>(&GetTransform())) GetEntity().UseTransform<RectTransform>();
}

RectTransform& Canvas::Rect() const {
    if (auto* rt = dynamic_cast<RectTransform*>(&GetTransform())) return *rt;
    return GetEntity().UseTransform<RectTransform>();
}

bool Canvas::IsRootCanvas() const {
    Entity* p = GetEntity().Parent();
    return !p || !p->GetComponentInParent<Canvas>();
}

void Canvas::UpdateForScreen(int screenWidth, int screenHeight) {
    if (!IsRootCanvas()) return;
    auto* scaler = GetEntity().GetComponent<CanvasScaler>();
    _scaleFactor = scaler && scaler->Enabled() ? scaler->ComputeScaleFactor(screenWidth, screenHeight) : 1.0f;
    RectTransform& rt = Rect();
    Vector2 screen(static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    rt.anchorMin = rt.anchorMax = Vector2(0);
    rt.pivot = Vector2(0.5f);
    rt.sizeDelta = screen / _scaleFactor;
    rt.SetLocalScale({_scaleFactor, _scaleFactor, 1});
    rt.SetLocalRotation(Quaternion(1, 0, 0, 0));
    rt.SetAnchoredPosition(screen * 0.5f);
}

std::vector<Graphic*> Canvas::CollectGraphics() const {
    std::vector<Graphic*> out;
    if (GetEntity().ActiveInHierarchy()) Collect(GetEntity(), out);
    return out;
}

}  // namespace engine
