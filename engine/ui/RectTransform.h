#pragma once
// The transform of a UI element: a rectangle placed against its parent's rectangle by anchors
// (fractions of the parent), a pivot (fraction of its own size), an anchored position and a size
// delta. The anchored position is kept, and the local position follows it whenever the parent's
// rectangle changes; a direct write of the local position moves the anchored position instead.

#include <array>

#include "engine/core/Transform.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    explicit RectTransform(Entity& entity) : Transform(entity) {}

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};

    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // The corners relative to the anchors.
    Vector2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    Vector2 OffsetMax() const { return AnchoredPosition() + sizeDelta * (Vector2(1) - pivot); }
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    // The rectangle in its own local space (the pivot at the origin).
    UiRect GetRect() const;
    Vector2 Size() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Corners in world space (screen pixels under a canvas): bottom-left, top-left, top-right,
    // bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The world rectangle enclosing the corners.
    UiRect WorldRect() const;
    // A world point (screen pixels) in this rectangle's local space.
    Vector2 WorldToLocal(Vector2 world) const;

    // The nearest ancestor with a rect transform, if any.
    RectTransform* ParentRect() const;
    // Brings the local position in line with the anchored position and the parent's current
    // rectangle, ancestors first.
    void SyncHierarchy() const;

private:
    Vector2 AnchorReference() const;
    void Sync() const;

    mutable Vector2 _anchoredPosition{0, 0};
    mutable Vector3 _written{0, 0, 0};
};

}  // namespace engine
