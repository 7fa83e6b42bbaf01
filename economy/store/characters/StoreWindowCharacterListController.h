/*
 * Owns the list of cards and the current selection, and joins the cards' taps to a single callback
 * given by the caller. Setup and ResetCell both fill the grid, and the index-based methods then
 * work on the cards made by them.
 */
#pragma once
// The characters' grid: one card per character, with the "new" tag until the card was tapped.

#include <functional>
#include <string>
#include <vector>

#include "economy/store/StoreServices.h"
#include "economy/store/characters/CharacterUiCell.h"
#include "engine/core/Component.h"

namespace vg {

class StoreWindowCharacterListController : public engine::Component {
public:
    using Selected = std::function<void(const StoreCharacterProduct&)>;

    std::string _characterUiCellTemplate;
    engine::Ref<engine::Entity> _listElementsParent;

    void Setup(const std::vector<StoreCharacterProduct>& products, Selected onCharacterSelected);
    void ResetCell(const std::vector<StoreCharacterProduct>& products, Selected onCharacterSelected);
    void DeleteCurrentCells();
    static bool ShouldCharacterHasNewTag(const StoreCharacterProduct& product);
    void OnListElementClicked(const StoreCharacterProduct& product, CharacterUiCell& cell);
    bool SelectElement(int index);
    // Gives -1 when nothing is selected, as after DeleteCurrentCells.
    int CurrentSelectedIndex() const;
    void UpdateCell(int index, const StoreCharacterProduct& product);

    std::vector<CharacterUiCell*> Cells() const;

private:
    void Populate(const std::vector<StoreCharacterProduct>& products);

    engine::Ref<CharacterUiCell> _selectedCell;
    // In product order, without products whose card could not be made.
    std::vector<engine::Ref<CharacterUiCell>> _cellList;
    Selected _onCharacterSelected;
};

}  // namespace vg
