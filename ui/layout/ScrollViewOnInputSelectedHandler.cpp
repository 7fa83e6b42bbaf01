#include "ui/layout/ScrollViewOnInputSelectedHandler.h"

namespace vg {
namespace {
ScrollViewOnInputSelectedHandler::VisibleRatioSource& Source() {
    static ScrollViewOnInputSelectedHandler::VisibleRatioSource source;
    return source;
}
}  // namespace

void ScrollViewOnInputSelectedHandler::SetVisibleRatioSource(VisibleRatioSource source) {
    Source() = std::move(source);
}
float ScrollViewOnInputSelectedHandler::VisibleRatio() {
    return Source() ? Source()() : 1.0f;
}

void ScrollViewOnInputSelectedHandler::OnStart() {
    auto* panel = _scrollViewPanel.Get();
    if (auto* content = _contentRect.Get(); content && panel && _viewPortRect)
        content->SetOffsetMin({panel->OffsetMin().x, -_viewPortRect->Size().y});
    if (panel) {
        _originalPanelHeight = panel->Size().y;
        _originalPanelOffsetMin = panel->OffsetMin();
    }
    if (auto* scroll = _scrollViewRect.Get()) scroll->SetEnabled(_isScrollable);
}

void ScrollViewOnInputSelectedHandler::ScrollTo(float position) {
    auto* scroll = _scrollViewRect.Get();
    if (!scroll) return;
    scroll->SetEnabled(true);
    scroll->SetVerticalNormalizedPosition(position);
    scroll->SetEnabled(_isScrollable);
}

void ScrollViewOnInputSelectedHandler::MoveFor(float y) {
    float r = VisibleRatio();
    if (r == _currentVisibleDisplayHeightRatio) return;
    _currentVisibleDisplayHeightRatio = r;
    ScrollTo(2 - r + 0.084f < y + 1 ? 1.0f : 1 - (2 - r - (y + 1)) - 0.084f);
}

void ScrollViewOnInputSelectedHandler::OnFrame() {
    hasInputInFocus = false;
    for (auto& input : _inputs) {
        auto* field = input.inputField.Get();
        if (!field || !field->IsFocused()) continue;
        hasInputInFocus = true;
        MoveFor(input.rectAnchor ? input.rectAnchor->anchorMin.y : 0);
    }
    if (!hasInputInFocus && _currentVisibleDisplayHeightRatio != 1 && !_isScrollable) {
        _currentVisibleDisplayHeightRatio = 1;
        ScrollTo(1);
    }
    if (auto* scroll = _scrollViewRect.Get();
        scroll && _isScrollable && scroll->VerticalNormalizedPosition() <= 0.175f)
        scroll->SetVerticalNormalizedPosition(0.175f);
}

}  // namespace vg
