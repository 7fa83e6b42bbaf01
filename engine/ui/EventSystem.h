#pragma once
// Routes touches to the UI. A finger that goes down on a UI element that blocks raycasts is the
// UI's until it lifts: it gets pointer down, up, click and drag events, and the world does not
// see it. Every other finger is listed as unclaimed for the world to use. One per scene; it runs
// in the input phase of the frame (UiSystem installs that step).

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/Touch.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Entity;
class Graphic;

struct RaycastResult {
    Graphic* graphic = nullptr;
    int canvasOrder = 0;
    int depth = 0;  // drawing position inside its canvas: higher is on top
};

class EventSystem : public Component {
public:
    // Movement in pixels before a press becomes a drag.
    float pixelDragThreshold = 10;

    EventSystem();
    ~EventSystem() override;
    void OnEnable() override;
    void OnDisable() override;

    // The enabled event system of the current runtime, if any.
    static EventSystem* Current();

    // Reads the frame's touches from Input and dispatches them.
    void Process();
    // Dispatches the given touches (what Process does with Input's).
    void ProcessTouches(const std::vector<Touch>& touches);

    // Every element under the point that takes raycasts, top-most first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    static Graphic* RaycastTop(Vector2 screenPoint);

    // True while the finger is held by the UI (from its press until the frame it lifts).
    bool IsPointerOverUI(int fingerId) const;
    // The touches of this frame that no UI element took.
    const std::vector<Touch>& UnclaimedTouches() const { return _unclaimed; }

    Entity* CurrentSelected() const { return _selected.Get(); }
    void SetSelected(Entity* entity);

private:
    struct Pointer {
        PointerEventData data;
        bool claimed = false;
        bool ended = false;
        Ref<Entity> clickTarget;
        Ref<Entity> downTarget;
    };
    void Begin(Pointer& p, const Touch& t);
    void Move(Pointer& p, const Touch& t);
    void End(Pointer& p, const Touch& t);

    std::map<int, Pointer> _pointers;
    std::vector<Touch> _unclaimed;
    Ref<Entity> _selected;
};

}  // namespace engine
