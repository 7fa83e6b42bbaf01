#include "ui/layout/ImprovedInputText.h"

#include "engine/ui/Graphic.h"

namespace vg {

void ImprovedInputText::OnFrame() {
    engine::InputField::OnFrame();
    auto state = CurrentSelectionState();
    const bool selected = state == SelectionState::Highlighted || state == SelectionState::Pressed;
    if (_makePlaceholderDisappearWhenHighlighted && (selected || GetText().empty()))
        if (auto* p = placeholder.Get()) p->SetAlphaFactor(selected ? 0.0f : 1.0f);
    if (auto* outline = _outline.Get()) outline->SetActive(selected);
}

}  // namespace vg
