/*
 * Builds the grid's cards from a template and turns a card's tap into a call to the owner's
 * callback. Each card reports to OnListElementClicked, which marks the character as seen, redraws
 * the card, remembers it as selected and then calls the owner. The seen marks live in
 * CharacterSeenList, so they outlast the cards, while the selection is dropped with them.
 */
#include "economy/store/characters/StoreWindowCharacterListController.h"

#include "economy/store/characters/CharacterSeenList.h"
#include "engine/core/Runtime.h"

namespace vg {

// Adds cards after those already listed; ResetCell is the one that clears the grid first.
void StoreWindowCharacterListController::Setup(const std::vector<StoreCharacterProduct>& products,
                                               Selected onCharacterSelected) {
    _onCharacterSelected = std::move(onCharacterSelected);
    Populate(products);
}

void StoreWindowCharacterListController::ResetCell(const std::vector<StoreCharacterProduct>& products,
                                                   Selected onCharacterSelected) {
    DeleteCurrentCells();
    _onCharacterSelected = std::move(onCharacterSelected);
    Populate(products);
}

void StoreWindowCharacterListController::Populate(const std::vector<StoreCharacterProduct>& products) {
    for (const StoreCharacterProduct& product : products) {
        engine::Entity* entity =
            engine::Runtime::Get().Instantiate(_characterUiCellTemplate, _listElementsParent.Get());
        CharacterUiCell* cell = entity ? entity->GetComponent<CharacterUiCell>() : nullptr;
        // A product whose card cannot be made is skipped, so indexes into _cellList count the
        // cards made, not the products.
        if (!cell) continue;
        cell->Setup(product, ShouldCharacterHasNewTag(product),
                    [this](const StoreCharacterProduct& chosen, CharacterUiCell& from) {
                        OnListElementClicked(chosen, from);
                    });
        _cellList.push_back(cell);
    }
}

void StoreWindowCharacterListController::DeleteCurrentCells() {
    for (auto& cell : _cellList)
        if (auto* c = cell.Get()) c->DestroyWhenPossible();
    _cellList.clear();
    _selectedCell.Reset();
}

bool StoreWindowCharacterListController::ShouldCharacterHasNewTag(const StoreCharacterProduct& product) {
    // Both are needed: the product is flagged new and its card was never tapped.
    return product.IsNew && !CharacterSeenList::HasCharacterBeenSeen(product);
}

void StoreWindowCharacterListController::OnListElementClicked(const StoreCharacterProduct& product,
                                                              CharacterUiCell& cell) {
    if (!CharacterSeenList::HasCharacterBeenSeen(product)) {
        // Marked before the redraw, since the redraw asks again whether the tag is due and must
        // now get false.
        CharacterSeenList::SetCharacterSeen(product);
        cell.SetupUi(product, ShouldCharacterHasNewTag(product));
    }
    _selectedCell = &cell;
    if (_onCharacterSelected) _onCharacterSelected(product);
}

bool StoreWindowCharacterListController::SelectElement(int index) {
    // An emptied reference is refused like an index out of range.
    if (index < 0 || index >= static_cast<int>(_cellList.size()) || !_cellList[index]) return false;
    CharacterUiCell& cell = *_cellList[index];
    OnListElementClicked(cell.Product(), cell);
    return true;
}

int StoreWindowCharacterListController::CurrentSelectedIndex() const {
    // The check on _selectedCell keeps an empty selection from matching an emptied card reference,
    // which would both give null.
    for (size_t i = 0; i < _cellList.size(); ++i)
        if (_selectedCell && _cellList[i].Get() == _selectedCell.Get()) return static_cast<int>(i);
    return -1;
}

void StoreWindowCharacterListController::UpdateCell(int index, const StoreCharacterProduct& product) {
    if (index < 0 || index >= static_cast<int>(_cellList.size()) || !_cellList[index]) return;
    // SetupUi rather than Setup, so the card keeps its tap callback.
    _cellList[index]->SetupUi(product, ShouldCharacterHasNewTag(product));
}

std::vector<CharacterUiCell*> StoreWindowCharacterListController::Cells() const {
    std::vector<CharacterUiCell*> cells;
    for (auto& cell : _cellList)
        if (cell) cells.push_back(cell.Get());
    return cells;
}

}  // namespace vg
