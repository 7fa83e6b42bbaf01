#pragma once
// Scrolls a form so the focused input stays above the on-screen keyboard.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectRef.h"
#include "engine/ui/ScrollRect.h"

namespace vg {

struct InputAndAnchor {
    engine::Ref<engine::InputField> inputField;
    engine::RectRef rectAnchor;
};

class ScrollViewOnInputSelectedHandler : public engine::Component {
public:
    engine::RectRef _scrollViewPanel;
    engine::Ref<engine::ScrollRect> _scrollViewRect;
    engine::RectRef _viewPortRect;
    engine::RectRef _contentRect;
    bool _isScrollable = false;
    std::vector<InputAndAnchor> _inputs;
    engine::Vector2 _originalPanelOffsetMin{0, 0};
    float _originalPanelHeight = 0;
    float _currentVisibleDisplayHeightRatio = 0;
    bool hasInputInFocus = false;

    // The part of the screen height the keyboard leaves visible (1: no keyboard). The platform
    // sets it; by default the whole screen is visible.
    using VisibleRatioSource = std::function<float()>;
    static void SetVisibleRatioSource(VisibleRatioSource source);
    static float VisibleRatio();

    void OnStart() override;
    void OnFrame() override;

private:
    void MoveFor(float y);
    void ScrollTo(float position);
};

}  // namespace vg
