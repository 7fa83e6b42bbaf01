#pragma once
// An on/off switch. Its graphic (the check mark) shows while it is on; in a group, turning one on
// turns the others off.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    void OnCreate() override;
    void OnDestroy() override;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on, bool sendCallback = true);
    // Sets the value without notifying the group or listeners (for setup).
    void SetIsOnWithoutNotify(bool on) { SetIsOn(on, false); }

    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;

private:
    friend class ToggleGroup;
    void SetRaw(bool on, bool sendCallback);
    void UpdateGraphic();

    bool _isOn = false;
    Ref<ToggleGroup> _group;
};

}  // namespace engine
