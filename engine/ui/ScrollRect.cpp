/*
 * Moves a content rectangle by writing its anchored position, in answer to drags, leftover
 * velocity and calls from code, and tells listeners when it has moved. UpdateBounds measures both
 * rectangles in the view's local space, and CalculateOffset reads those cached bounds, so they
 * must be fresh before it runs. OnBeginDrag records where the drag started and OnDrag places the
 * content from there. OnAfterFrame springs, glides or stops the content while no drag runs, tracks
 * velocity while one does, then raises the change event.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* ScrollRect::View() const {
    if (auto* v = viewport.Get()) return v;
    // Null when the entity's transform is not a RectTransform, so callers check the result.
    return dynamic_cast<RectTransform*>(&GetTransform());
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = View();
    RectTransform* c = content.Get();
    if (!view || !c) return;
    _viewBounds = view->GetRect();
    auto corners = c->GetWorldCorners();
    // Inverted extremes, so the first corner replaces both.
    Vector2 mn(1e30f), mx(-1e30f);
    for (auto& w : corners) {
        Vector2 p = view->WorldToLocal(Vector2(w));
        mn = glm::min(mn, p);
        mx = glm::max(mx, p);
    }
    // Content smaller than the view is treated as view-sized, around its pivot.
    Vector2 size = mx - mn, viewSize = _viewBounds.Size();
    for (int a = 0; a < 2; ++a) {
        float excess = viewSize[a] - size[a];
        // The pivot shares out the missing size. With a view of 100, content of 40 and pivot 0.5,
        // both sides grow by 30; with pivot 1 the low side takes all 60 and the high edge stays
        // put.
        if (excess > 0) {
            mn[a] -= excess * c->pivot[a];
            mx[a] += excess * (1 - c->pivot[a]);
        }
    }
    _contentBounds = UiRect::MinMax(mn, mx);
}

// Returns the correction that brings the content back to the view's edge if it were moved by
// delta, or zero when no gap would open. With a view of 0..100, content of 0..300 and delta 20,
// the low edge lands at 20 and the result is -20. UpdateBounds has padded the content to at least
// the view's size, so a gap can open at one end of an axis but not at both.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset(0);
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 mn = _contentBounds.Min() + delta, mx = _contentBounds.Max() + delta;
    bool axes[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!axes[a]) continue;
        if (mn[a] > _viewBounds.Min()[a])
            offset[a] = _viewBounds.Min()[a] - mn[a];
        else if (mx[a] < _viewBounds.Max()[a])
            offset[a] = _viewBounds.Max()[a] - mx[a];
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 current = c->AnchoredPosition();
    // A locked axis keeps its current coordinate, whatever the drag or the glide asked for.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnPointerDown(PointerEventData& /*data*/) {
    // A press stops a glide at once, even if no drag follows.
    _velocity = Vector2(0);
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* view = View();
    if (!IsActiveAndEnabled() || !content || !view) return;
    UpdateBounds();
    // From where the finger went down, so the content stays under it.
    _pointerStart = view->WorldToLocal(data.pressPosition);
    _contentStart = content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* view = View();
    if (!_dragging || !IsActiveAndEnabled() || !content || !view) return;
    // CalculateOffset is given a move relative to the current position, so the bounds must
    // describe that position and not an earlier one.
    UpdateBounds();
    Vector2 local = view->WorldToLocal(data.position);
    // Measured from the start of the drag, not from the last event, so corrections at the edge do
    // not add up and the content returns under the pointer.
    Vector2 position = _contentStart + (local - _pointerStart);
    Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        // Pulling past the edge moves the content less and less.
        for (int a = 0; a < 2; ++a) {
            if (offset[a] == 0) continue;
            // The offset has already put the content at the edge; this adds back a damped part of
            // the overshoot. With a view of 100 and a pull of 50, the factor is 1 - 1 / 1.275, so
            // the content moves about 21.6 past the edge. However long the pull, the result stays
            // below the view's size.
            float viewSize = _viewBounds.Size()[a];
            float over = -offset[a];
            if (viewSize > 0)
                position[a] +=
                    (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*data*/) {
    _dragging = false;
}

void ScrollRect::OnAfterFrame() {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    float dt = Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2(0));
    // With dt at 0 nothing moves, and content at rest inside its limits is left alone.
    if (!_dragging && dt > 0 && (offset != Vector2(0) || _velocity != Vector2(0))) {
        Vector2 position = c->AnchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && offset[a] != 0) {
                // Springs back to the edge within about the elasticity time.
                float k = elasticity > 0 ? 1 - std::exp(-dt * 4 / elasticity) : 1;
                // With elasticity 0.1 and a frame of 0.016 s, k is about 0.47, so nearly half of
                // the gap closes in that frame.
                float step = offset[a] * k;
                // An exponential approach would not quite arrive, so the last half unit is taken
                // in one step.
                if (std::abs(offset[a] - step) < 0.5f) step = offset[a];
                position[a] += step;
                _velocity[a] = 0;
            } else if (inertia) {
                // The power makes the decay independent of frame rate: at a rate of 0.135, a speed
                // of 1000 is 135 after one second, however many frames that took.
                _velocity[a] *= std::pow(decelerationRate, dt);
                if (std::abs(_velocity[a]) < 1) _velocity[a] = 0;
                position[a] += _velocity[a] * dt;
            } else {
                _velocity[a] = 0;
            }
        }
        // Corrects the position before it is written, so a glide does not show the content past
        // the edge.
        if (movementType == MovementType::Clamped) {
            Vector2 delta = position - c->AnchoredPosition();
            position += CalculateOffset(delta);
        }
        SetContentAnchoredPosition(position);
    }
    Vector2 now = c->AnchoredPosition();
    // The first frame has no previous position to compare with, so it yields neither a velocity
    // nor an event.
    if (_dragging && inertia && dt > 0 && _hasPrev) {
        Vector2 v = (now - _prevPosition) / dt;
        // Blends over several frames, so that one jerky frame does not decide the speed at
        // release. A frame of 0.02 s gives the new speed a weight of 0.2; from 0.1 s on it
        // replaces the old one.
        _velocity = glm::mix(_velocity, v, std::min(1.0f, dt * 10));
    }
    if (_hasPrev && now != _prevPosition) onValueChanged.Invoke(NormalizedPosition());
    // Stores the position read before the listeners ran, so content moved by a listener counts as
    // a change in the next frame.
    _prevPosition = now;
    _hasPrev = true;
}

Vector2 ScrollRect::NormalizedPosition() {
    UpdateBounds();
    Vector2 out(0);
    for (int a = 0; a < 2; ++a) {
        float hidden = _contentBounds.Size()[a] - _viewBounds.Size()[a];
        // With nothing to scroll, a division by hidden would be meaningless, so the answer is one
        // of the two ends.
        if (hidden <= 0.001f)
            out[a] = _viewBounds.Min()[a] > _contentBounds.Min()[a] + 0.001f ? 1.0f : 0.0f;
        else
            out[a] = (_viewBounds.Min()[a] - _contentBounds.Min()[a]) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPositionAxis(value.x, 0);
    SetNormalizedPositionAxis(value.y, 1);
}

// Shifts the content so that the given share of its hidden length lies below the view's low edge.
// With a view of 0..100 and content 300 long, hidden is 200 and a value of 0.25 puts the low edge
// at -50. The value is not clamped, and a locked axis can be moved this way too, since the
// position is written directly.
void ScrollRect::SetNormalizedPositionAxis(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    float hidden = _contentBounds.Size()[axis] - _viewBounds.Size()[axis];
    float target = _viewBounds.Min()[axis] - value * hidden;
    float offset = target - _contentBounds.Min()[axis];
    if (std::abs(offset) < 0.0001f) return;
    Vector2 p = c->AnchoredPosition();
    p[axis] += offset;
    c->SetAnchoredPosition(p);
    UpdateBounds();
    // Otherwise a running glide would carry the content away from the position just set.
    _velocity[axis] = 0;
}

}  // namespace engine
