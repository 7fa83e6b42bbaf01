/*
 * Derives size and position from the parent's rectangle on demand instead of being told of
 * changes. Sync reconciles the anchored position with the local one, and _written, the local
 * position it last left, shows whether someone moved the transform in between. World queries sync
 * the ancestors first, because a stale parent would shift every corner.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/Entity.h"

namespace engine {

RectTransform* RectTransform::ParentRect() const {
    return dynamic_cast<RectTransform*>(Parent());
}

Vector2 RectTransform::Size() const {
    Vector2 parentSize(0);
    if (auto* p = ParentRect()) parentSize = p->Size();
    // Anchors 0 and 1 in a parent of 200 with a delta of -20 give 180; with equal anchors the
    // delta alone is the size.
    return (anchorMax - anchorMin) * parentSize + sizeDelta;
}

UiRect RectTransform::GetRect() const {
    Vector2 size = Size();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    auto* p = ParentRect();
    if (!p) return Vector2(0);
    UiRect pr = p->GetRect();
    // The pivot picks the point between the anchors: anchors 0 and 1 with pivot 0.5 refer to the
    // parent's middle.
    return pr.Min() + pr.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::Sync() const {
    Vector3 local = LocalPosition();
    Vector2 ref = AnchorReference();
    // Someone moved the local position directly: that move is the new anchored position.
    if (local.x != _written.x || local.y != _written.y) _anchoredPosition = Vector2(local) - ref;
    Vector3 target(ref + _anchoredPosition, local.z);
    if (target != local) const_cast<RectTransform*>(this)->SetLocalPosition(target);
    _written = target;
}

void RectTransform::SyncHierarchy() const {
    if (auto* p = ParentRect()) p->SyncHierarchy();
    Sync();
}

Vector2 RectTransform::AnchoredPosition() const {
    Sync();
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // Takes in any pending direct move first; otherwise the second Sync would see that move and
    // overwrite the new position.
    Sync();
    _anchoredPosition = position;
    Sync();
}

void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 offset = value - OffsetMin();
    sizeDelta -= offset;
    // Keeps the opposite corner still: at pivot 0.5 an offset of 10 shrinks the size by 10 and
    // moves the position by 5.
    SetAnchoredPosition(AnchoredPosition() + offset * (Vector2(1) - pivot));
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 offset = value - OffsetMax();
    sizeDelta += offset;
    SetAnchoredPosition(AnchoredPosition() + offset * pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    float parentSize = 0;
    if (auto* p = ParentRect()) parentSize = p->Size()[i];
    Vector2 anchored = AnchoredPosition();
    // To get 150 in a parent of 200 with anchors 0 and 1, the delta becomes -50.
    sizeDelta[i] = size - parentSize * (anchorMax[i] - anchorMin[i]);
    SetAnchoredPosition(anchored);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    SyncHierarchy();
    UiRect r = GetRect();
    return {TransformPoint({r.XMin(), r.YMin(), 0}), TransformPoint({r.XMin(), r.YMax(), 0}),
            TransformPoint({r.XMax(), r.YMax(), 0}), TransformPoint({r.XMax(), r.YMin(), 0})};
}

UiRect RectTransform::WorldRect() const {
    auto c = GetWorldCorners();
    Vector2 mn(c[0]), mx(c[0]);
    // Checks all four corners, since rotation can make any of them the extreme one.
    for (auto& p : c) {
        mn = glm::min(mn, Vector2(p));
        mx = glm::max(mx, Vector2(p));
    }
    return UiRect::MinMax(mn, mx);
}

Vector2 RectTransform::WorldToLocal(Vector2 world) const {
    SyncHierarchy();
    return Vector2(InverseTransformPoint(Vector3(world, 0)));
}

}  // namespace engine
