#pragma once
// One button of the store's tab bar: its selected and unselected looks, and its position.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"

namespace vg {

class StoreTabButton : public engine::Component {
public:
    engine::Ref<engine::Button> _button;
    std::vector<engine::Ref<engine::Entity>> _activeObjects;
    std::vector<engine::Ref<engine::Entity>> _inactiveObjects;

    void Setup(int index, std::function<void(int)> tabButtonClicked);
    void Select();
    void Deselect();
    void OnClick();
    int TabIndex() const { return _tabIndex; }
    bool IsSelected() const { return _selected; }

    void OnCreate() override;

private:
    std::function<void(int)> _onClick;
    int _tabIndex = 0;
    bool _selected = false;
};

}  // namespace vg
