#pragma once
// Scrolls a content rectangle inside a view port by dragging, with inertia after release and an
// elastic or hard stop at the content's edges. Put a RectMask2D on the view port to clip.

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectRef.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IPointerDownHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectRef content;
    RectRef viewport;  // none: this entity's rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept per second
    UiEvent<Vector2> onValueChanged;

    void OnAfterFrame() override;

    // 0 is the left / bottom end, 1 the right / top end.
    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 value);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionAxis(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionAxis(value, 1); }
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 v) { _velocity = v; }
    void StopMovement() { _velocity = Vector2(0); }
    bool IsDragging() const { return _dragging; }

    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

private:
    RectTransform* View() const;
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPositionAxis(float value, int axis);

    UiRect _viewBounds, _contentBounds;
    Vector2 _velocity{0};
    Vector2 _pointerStart{0};
    Vector2 _contentStart{0};
    Vector2 _prevPosition{0};
    bool _dragging = false;
    bool _hasPrev = false;
};

}  // namespace engine
