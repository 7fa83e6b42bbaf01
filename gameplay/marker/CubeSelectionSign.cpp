/*
 * Colours and places the box around a block, then fades it out or dissolves it through two
 * alternative routines. Setup resets the materials and starts the fade, while DissolveOut stops
 * that and runs the dissolve from the current colour. Both write to the same face materials, so
 * only one may run at a time, and _fade holds whichever started last. The line materials are
 * collected in OnStart; until then, changing the lines' alpha has no effect.
 */
#include "gameplay/marker/CubeSelectionSign.h"

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "world/Block.h"

namespace vg {

using engine::Vector3;
using engine::Vector4;

void CubeSelectionSign::OnCreate() {
    if (auto* collider = _boxCollider.Get()) collider->SetEnabled(false);
}

void CubeSelectionSign::OnStart() {
    _allLightningMaterials.clear();
    for (auto* line : GetEntity().GetComponentsInChildren<engine::LineRenderer>(true))
        if (line->material) _allLightningMaterials.push_back(line->material);
}

void CubeSelectionSign::ForFaces(const std::function<void(engine::Material&)>& action) const {
    for (auto* m : {_frontBackMaterial.get(), _rightLeftMaterial.get(), _topBottomMaterial.get()})
        if (m) action(*m);
}

void CubeSelectionSign::SetLinesAlpha(float alpha) {
    for (auto& m : _allLightningMaterials) {
        Vector4 c = m->GetColor("_MainColor");
        c.a = alpha;
        m->SetColor("_MainColor", c);
    }
}

void CubeSelectionSign::Setup(const Block& referenceBlock, SelectionType type,
                              std::optional<engine::Bounds> bounds, bool collision) {
    // This may be a fade or a dissolve; left running, it would overwrite the colours set below.
    StopRoutine(_fade);
    if (auto* collider = _boxCollider.Get()) collider->SetEnabled(collision);
    bool lines = type == SelectionType::Deletion;
    if (auto* l = _lightning.Get()) l->SetActive(lines);
    _color = type == SelectionType::Error ? _errorColor : (lines ? _deletionColor : _defaultColor);
    ForFaces([&](engine::Material& m) {
        // A finished dissolve leaves the threshold at 1 or more, so it must return to 0 for the
        // box to show again.
        m.SetFloat("_DissolveThreshold", 0);
        m.SetColor("_HighlightColor", Vector4(Vector3(_color), 0));
        m.SetColor("_MainColor", _color);
    });
    Vector3 p(referenceBlock.X(), referenceBlock.Y(), referenceBlock.Z());
    auto& t = GetTransform();
    if (bounds) {
        Vector3 size = bounds->Size();
        // The bounds centre is an offset from the block: block (3,4,5) with centre (1,0,0) puts
        // the box at (4.5,4.52,5.5).
        t.SetPosition(p + bounds->center + Vector3(0.5f, 0.52f, 0.5f));
        t.SetLocalScale(size + Vector3(0.05f));
        if (_frontBackMaterial)
            _frontBackMaterial->textures["_MainTex"].scale = engine::Vector2{size.z, size.y};
        if (_rightLeftMaterial)
            _rightLeftMaterial->textures["_MainTex"].scale = engine::Vector2{size.x, size.y};
        if (_topBottomMaterial)
            _topBottomMaterial->textures["_MainTex"].scale = engine::Vector2{size.x, size.z};
    } else {
        // Half a unit moves from the block's corner to its middle, and the 1.05 scale lets the box
        // stand 0.025 proud of each face.
        t.SetPosition(p + Vector3(0.5f));
        t.SetLocalScale(Vector3(1.05f));
        // The materials keep the tiling of an earlier multi-block box, so it is set back to one
        // repeat.
        ForFaces([](engine::Material& m) { m.textures["_MainTex"].scale = engine::Vector2(1, 1); });
    }
    _fade = StartRoutine(FadeOutTicks(), "fade");
}

engine::Routine CubeSelectionSign::FadeOutTicks() {
    co_await engine::WaitForSeconds(1);
    while (true) {
        // The box is not deactivated at the end, only moved to the world origin.
        if (_color.a < 0) {
            GetTransform().SetPosition(Vector3(0));
            co_return;
        }
        _color.a -= _fadeOutSpeed * engine::Time::DeltaTime();
        ForFaces([&](engine::Material& m) { m.SetColor("_MainColor", _color); });
        co_await engine::WaitForSeconds(0.02f);
    }
}

void CubeSelectionSign::EnableLightning() {
    // Undoes the low line alpha a dissolve leaves behind; Setup switches the line entity on but
    // does not touch its alpha.
    SetLinesAlpha(1);
}

void CubeSelectionSign::DissolveOut() {
    StopAllRoutines();
    _fade = StartRoutine(Dissolve(), "dissolve");
}

engine::Routine CubeSelectionSign::Dissolve() {
    Vector4 highlight(Vector3(_color), 0);
    while (highlight.a < 0.5f) {
        highlight.a += _highlightFadeInSpeed * engine::Time::DeltaTime();
        ForFaces([&](engine::Material& m) { m.SetColor("_HighlightColor", highlight); });
        co_await engine::NextFrame{};
    }
    float threshold = 0;
    // With the default speeds this takes about 10 seconds, in which the highlight loses 10 * 0.05
    // = 0.5, the amount gained in the first loop.
    while (threshold < 1) {
        threshold += _dissolveOutSpeed * engine::Time::DeltaTime();
        highlight.a -= _highlightFadeOutSpeed * engine::Time::DeltaTime();
        ForFaces([&](engine::Material& m) {
            m.SetFloat("_DissolveThreshold", threshold);
            m.SetColor("_HighlightColor", highlight);
        });
        SetLinesAlpha(1 - threshold);
        co_await engine::NextFrame{};
    }
}

}  // namespace vg
