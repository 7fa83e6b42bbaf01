#pragma once
// The generic pieces every store tab is made of: a product cell (a tappable card), the list that
// fills a grid with one cell per product, and the tab that owns the list.

#include <functional>
#include <string>
#include <vector>

#include "app/windows/ButtonWithAnimatedTap.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectMask2D.h"

namespace vg {

// A product's card. After its tap animation it tells its list which product was chosen.
template <class Product>
class StoreUiCell : public ButtonWithAnimatedTap {
public:
    using Selected = std::function<void(const Product&, StoreUiCell<Product>&)>;

    virtual void Setup(const Product& product, Selected onCellSelected) {
        _product = product;
        _onCellSelected = std::move(onCellSelected);
        SetupUi(_product);
    }
    const Product& GetProduct() const { return _product; }

protected:
    virtual void SetupUi(const Product& product) = 0;
    engine::Routine ExecuteAfterButtonAnimation() override {
        if (_onCellSelected) _onCellSelected(_product, *this);
        co_await engine::NextFrame{};
    }

    Product _product;
    Selected _onCellSelected;
};

// Fills the grid under `_listElementsParent` with one cell (from `_uiCellTemplate`) per product,
// in product order.
template <class Cell, class Product>
class StoreListController : public engine::Component {
public:
    engine::Ref<engine::Entity> _listElementsParent;
    std::string _uiCellTemplate;

    virtual void Setup(const std::vector<Product>& products, std::function<void(const Product&)> onCellSelected) {
        _onCellSelected = std::move(onCellSelected);
        for (const Product& product : products) {
            engine::Entity* entity = engine::Runtime::Get().Instantiate(_uiCellTemplate, _listElementsParent.Get());
            Cell* cell = entity ? entity->GetComponent<Cell>() : nullptr;
            if (!cell) continue;
            cell->Setup(product, [this](const Product& chosen, StoreUiCell<Product>& from) {
                OnListElementClicked(chosen, from);
            });
            _cellList.push_back(cell);
        }
    }
    void ResetList(const std::vector<Product>& products, std::function<void(const Product&)> onCellSelected) {
        DeleteCurrentCells();
        Setup(products, std::move(onCellSelected));
    }
    void DeleteCurrentCells() {
        for (auto& cell : _cellList)
            if (auto* c = cell.Get()) c->DestroyWhenPossible();
        _cellList.clear();
    }
    void UpdateCell(int index, const Product& product) {
        if (index < 0 || index >= static_cast<int>(_cellList.size()) || !_cellList[index]) return;
        _cellList[index]->Setup(product, [this](const Product& chosen, StoreUiCell<Product>& from) {
            OnListElementClicked(chosen, from);
        });
    }
    std::vector<Cell*> Cells() const {
        std::vector<Cell*> cells;
        for (auto& cell : _cellList)
            if (cell) cells.push_back(cell.Get());
        return cells;
    }

protected:
    virtual void OnListElementClicked(const Product& product, StoreUiCell<Product>&) {
        if (_onCellSelected) _onCellSelected(product);
    }

    std::function<void(const Product&)> _onCellSelected;
    std::vector<engine::Ref<Cell>> _cellList;
};

// A store tab: its list and the grid's mask, kept off.
template <class List, class Cell, class Product>
class StoreTabController : public engine::Component {
public:
    engine::Ref<List> _listController;
    engine::Ref<engine::RectMask2D> _gridMask;

    void OnStart() override {
        if (auto* mask = _gridMask.Get()) mask->SetEnabled(false);
    }
    virtual void Setup() = 0;
    virtual void OnCellSelected(const Product& selectedProduct) = 0;
    virtual void Reset() = 0;
};

}  // namespace vg
