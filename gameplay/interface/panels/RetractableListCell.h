#pragma once
// One choice of a retractable list: a button standing for one value of the list's enumeration,
// with a picture and an overlay shown while it is the current choice.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace vg {

template <class TEnum>
class RetractableListCell : public engine::Component {
public:
    engine::Ref<engine::Entity> _cellTransform;
    engine::Ref<engine::Image> _selectionOverlay;
    engine::Ref<engine::Image> _cellImage;
    TEnum _cellType{};
    engine::Ref<engine::Button> _cellButton;

    engine::Entity* CellTransform() const { return _cellTransform.Get(); }
    engine::Image* CellImage() const { return _cellImage.Get(); }
    TEnum CellType() const { return _cellType; }

    // Keeps the action; the cell's button runs it with this cell's value. A second call replaces
    // the action without adding a second click handler.
    void Setup(std::function<void(TEnum)> onButtonClicked) {
        _onButtonClicked = std::move(onButtonClicked);
        if (_bound) return;
        if (auto* button = _cellButton.Get()) {
            _bound = true;
            button->onClick.AddListener([this] {
                if (_onButtonClicked) _onButtonClicked(_cellType);
            });
        }
    }

    void UpdateSelection(TEnum cellType) {
        if (auto* overlay = _selectionOverlay.Get()) overlay->GetEntity().SetActive(_cellType == cellType);
    }

private:
    std::function<void(TEnum)> _onButtonClicked;
    bool _bound = false;
};

}  // namespace vg
