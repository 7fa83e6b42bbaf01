/*
 * Runs layout and touch handling in the Input phase and turns the graphics of the root canvases
 * into draw commands when the renderer asks. Both paths go through UpdateLayout and take their
 * canvases from RootCanvases, which looks them up afresh on each call. Nothing is cached here
 * between frames.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistry.h"

namespace engine {
namespace {
constexpr const char* kSystemName = "ui.events";

std::vector<Canvas*> RootCanvases() {
    std::vector<Canvas*> out;
    Runtime* rt = Runtime::Current();
    if (!rt) return out;
    for (Canvas* c : UiRegistry<Canvas>::Find(*rt))
        if (c->IsActiveAndEnabled() && c->IsRootCanvas()) out.push_back(c);
    // The sort is stable, so canvases with equal sortingOrder keep the hierarchy order that Find
    // gives.
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

// Multiplies two channels where 255 stands for 1, rounding to nearest: 255 leaves the other value
// as it is, and 128 with 128 gives 16511 / 255 = 64.
uint8_t Mul(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((static_cast<unsigned>(a) * b + 127) / 255);
}
}  // namespace

void UiSystem::Install(Runtime& runtime) {
    // Removing the name first lets a repeated Install replace the system.
    runtime.RemoveSystem(kSystemName);
    runtime.AddSystem(FramePhase::Input, kSystemName, [] {
        // Layout precedes Process so that touches meet this frame's rectangles.
        UpdateLayout(Screen::Width(), Screen::Height());
        if (auto* es = EventSystem::Current()) es->Process();
    });
    UiDrawSource::SetProvider([](UiDrawList& out, int w, int h) { BuildDrawList(out, w, h); });
}

void UiSystem::Uninstall(Runtime& runtime) {
    runtime.RemoveSystem(kSystemName);
    UiDrawSource::SetProvider(nullptr);
}

void UiSystem::UpdateLayout(int screenWidth, int screenHeight) {
    for (Canvas* c : RootCanvases()) {
        c->UpdateForScreen(screenWidth, screenHeight);
        LayoutRebuilder::ForceRebuildLayoutImmediate(c->Rect());
    }
}

void UiSystem::BuildDrawList(UiDrawList& out, int screenWidth, int screenHeight) {
    // Laid out again, since components may have changed after the Input phase.
    UpdateLayout(screenWidth, screenHeight);
    UiMesh mesh;
    for (Canvas* canvas : RootCanvases()) {
        for (Graphic* g : canvas->CollectGraphics()) {
            float alpha = CanvasGroup::Resolve(g->GetEntity()).alpha * g->AlphaFactor();
            // Tested before the mesh is built, so an invisible graphic, such as the check mark of
            // a toggle that is off, costs no mesh work.
            if (alpha <= 0) continue;
            g->BuildMesh(mesh);
            if (mesh.vertices.empty() || mesh.indices.empty()) continue;
            RectTransform& rt = g->Rect();
            rt.SyncHierarchy();
            Matrix4x4 m = rt.LocalToWorldMatrix();
            Color32 tint = g->Tint();
            // An alpha of 0.5 becomes lround(127.5) = 128; the clamp catches factors that multiply
            // to more than 1.
            auto a8 = static_cast<uint8_t>(std::clamp(std::lround(alpha * 255.0f), 0L, 255L));
            UiDrawCommand cmd;
            cmd.texture = g->MainTexture();
            cmd.renderTexture = g->MainRenderTexture();
            cmd.sortOrder = 0;
            cmd.vertices.reserve(mesh.vertices.size());
            for (auto& v : mesh.vertices) {
                Vector4 p = m * Vector4(v.position, 1);
                Color32 c{Mul(v.color.r, tint.r), Mul(v.color.g, tint.g), Mul(v.color.b, tint.b),
                          Mul(Mul(v.color.a, tint.a), a8)};
                cmd.vertices.push_back({Vector2(p), c, v.uv0});
            }
            // Copied, not moved, because the next graphic uses the same mesh object.
            cmd.indices = mesh.indices;
            if (auto clip = RectMask2D::ClipFor(g->GetEntity())) {
                cmd.clip = true;
                cmd.clipRect = {clip->x, clip->y, clip->width, clip->height};
            }
            out.commands.push_back(std::move(cmd));
        }
    }
}

}  // namespace engine
