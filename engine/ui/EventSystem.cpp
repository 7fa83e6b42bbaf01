#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistry.h"

namespace engine {
namespace {

// The first enabled handler of type H from the entity up to the root.
template <class H>
H* FindHandler(Entity* from, Entity** owner = nullptr) {
    for (Entity* e = from; e; e = e->Parent())
        for (auto& c : e->Components())
            if (auto* h = dynamic_cast<H*>(c.get()); h && c->IsActiveAndEnabled()) {
                if (owner) *owner = e;
                return h;
            }
    return nullptr;
}

template <class H>
H* HandlerOn(Entity* e) {
    if (!e) return nullptr;
    for (auto& c : e->Components())
        if (auto* h = dynamic_cast<H*>(c.get()); h && c->IsActiveAndEnabled()) return h;
    return nullptr;
}

bool IsUnder(Entity* e, Entity* ancestor) {
    for (; e; e = e->Parent())
        if (e == ancestor) return true;
    return false;
}

}  // namespace

EventSystem* EventSystem::Current() {
    Runtime* rt = Runtime::Current();
    if (!rt) return nullptr;
    for (auto* es : UiRegistry<EventSystem>::Find(*rt))
        if (es->Enabled()) return es;
    return nullptr;
}

EventSystem::EventSystem() {
    UiRegistry<EventSystem>::Add(this);
}

EventSystem::~EventSystem() {
    UiRegistry<EventSystem>::Remove(this);
}

void EventSystem::OnEnable() {
    _pointers.clear();
}
void EventSystem::OnDisable() {
    _pointers.clear();
    _unclaimed.clear();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<RaycastResult> hits;
    Runtime* rt = Runtime::Current();
    if (!rt) return hits;
    for (Canvas* canvas : UiRegistry<Canvas>::Find(*rt)) {
        if (!canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) continue;
        auto graphics = canvas->CollectGraphics();
        for (size_t i = 0; i < graphics.size(); ++i) {
            Graphic* g = graphics[i];
            if (!g->raycastTarget) continue;
            if (!CanvasGroup::Resolve(g->GetEntity()).blocksRaycasts) continue;
            Vector2 local = g->Rect().WorldToLocal(screenPoint);
            if (!g->Rect().GetRect().Contains(local)) continue;
            if (auto clip = RectMask2D::ClipFor(g->GetEntity()); clip && !clip->Contains(screenPoint))
                continue;
            if (!g->IsRaycastLocationValid(screenPoint)) continue;
            hits.push_back({g, canvas->sortingOrder, static_cast<int>(i)});
        }
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.canvasOrder != b.canvasOrder) return a.canvasOrder > b.canvasOrder;
        return a.depth > b.depth;
    });
    return hits;
}

Graphic* EventSystem::RaycastTop(Vector2 screenPoint) {
    auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().graphic;
}

bool EventSystem::IsPointerOverUI(int fingerId) const {
    auto it = _pointers.find(fingerId);
    return it != _pointers.end() && it->second.claimed;
}

void EventSystem::SetSelected(Entity* entity) {
    if (_selected.Get() == entity) return;
    Entity* old = _selected.Get();
    _selected = entity;
    if (auto* h = HandlerOn<IDeselectHandler>(old)) h->OnDeselect();
    if (auto* h = HandlerOn<ISelectHandler>(entity)) h->OnSelect();
}

void EventSystem::Process() {
    ProcessTouches(Input::Touches());
}

void EventSystem::ProcessTouches(const std::vector<Touch>& touches) {
    // Fingers that lifted last frame are forgotten now, so they count as over the UI in the
    // frame they lift.
    std::erase_if(_pointers, [](const auto& kv) { return kv.second.ended; });
    // A finger that vanished without lifting (input reset, focus lost) is no longer the UI's.
    std::erase_if(_pointers, [&touches](const auto& kv) {
        return std::none_of(touches.begin(), touches.end(),
                            [&kv](const Touch& t) { return t.fingerId == kv.first; });
    });
    _unclaimed.clear();
    for (const Touch& t : touches) {
        auto it = _pointers.find(t.fingerId);
        if (t.phase == TouchPhase::Began || it == _pointers.end()) {
            Pointer& p = _pointers[t.fingerId];
            p = Pointer{};
            Begin(p, t);
            if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) End(p, t);
            if (!p.claimed) _unclaimed.push_back(t);
            continue;
        }
        Pointer& p = it->second;
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
            End(p, t);
        else
            Move(p, t);
        if (!p.claimed) _unclaimed.push_back(t);
    }
}

void EventSystem::Begin(Pointer& p, const Touch& t) {
    p.data.pointerId = t.fingerId;
    p.data.position = p.data.pressPosition = t.position;
    p.data.delta = Vector2(0);
    Graphic* hit = RaycastTop(t.position);
    if (!hit) {
        // A press on empty screen ends the current selection (and any text edit).
        p.claimed = false;
        SetSelected(nullptr);
        return;
    }
    p.claimed = true;
    Entity* target = &hit->GetEntity();
    p.data.raycastTarget = target;
    Entity* downOwner = nullptr;
    Entity* clickOwner = nullptr;
    Entity* dragOwner = nullptr;
    auto* down = FindHandler<IPointerDownHandler>(target, &downOwner);
    FindHandler<IPointerClickHandler>(target, &clickOwner);
    FindHandler<IDragHandler>(target, &dragOwner);
    p.downTarget = downOwner;
    p.clickTarget = clickOwner;
    p.data.pointerPress = downOwner ? downOwner : clickOwner;
    p.data.pointerDrag = dragOwner;
    // Pressing anything moves the selection there (or clears it).
    Entity* selectOwner = nullptr;
    FindHandler<ISelectHandler>(target, &selectOwner);
    SetSelected(selectOwner);
    if (down) down->OnPointerDown(p.data);
}

void EventSystem::Move(Pointer& p, const Touch& t) {
    p.data.delta = t.position - p.data.position;
    p.data.position = t.position;
    if (!p.claimed) return;
    Entity* drag = p.data.pointerDrag.Get();
    if (!drag) return;
    if (!p.data.dragging && glm::length(t.position - p.data.pressPosition) >= pixelDragThreshold) {
        p.data.dragging = true;
        if (auto* h = HandlerOn<IBeginDragHandler>(drag)) h->OnBeginDrag(p.data);
    }
    if (p.data.dragging && p.data.delta != Vector2(0))
        if (auto* h = HandlerOn<IDragHandler>(drag)) h->OnDrag(p.data);
}

void EventSystem::End(Pointer& p, const Touch& t) {
    p.data.delta = t.position - p.data.position;
    p.data.position = t.position;
    p.ended = true;
    if (!p.claimed) return;
    if (auto* h = HandlerOn<IPointerUpHandler>(p.downTarget.Get())) h->OnPointerUp(p.data);
    Entity* click = p.clickTarget.Get();
    if (click && !p.data.dragging && t.phase == TouchPhase::Ended) {
        // A click needs the finger to lift over the element it pressed.
        Graphic* now = RaycastTop(t.position);
        if (now && IsUnder(&now->GetEntity(), click))
            if (auto* h = HandlerOn<IPointerClickHandler>(click)) h->OnPointerClick(p.data);
    }
    if (p.data.dragging)
        if (auto* h = HandlerOn<IEndDragHandler>(p.data.pointerDrag.Get())) h->OnEndDrag(p.data);
    p.data.dragging = false;
}

}  // namespace engine
