#pragma once
// The game panel of the player scene: the tool list, the block panel, the perspective button and
// the store button.

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "gameplay/camera/PerspectiveChangerController.h"
#include "gameplay/interface/panels/BlockSelectionUiController.h"
#include "gameplay/interface/panels/ToolSelectionUiController.h"

namespace vg {

class BlockBaseList;

class GamePanelUiController : public engine::Component {
public:
    engine::Ref<ToolSelectionUiController> _toolSelectionUiController;
    engine::Ref<BlockSelectionUiController> _blockSelectionUiController;
    engine::Ref<PerspectiveChangerController> _perspectiveChanger;
    engine::Ref<engine::Button> _openStoreButton;
    // Whether the world is an event map (the world controller's); empty source: no.
    std::function<bool()> _isGamePlayMap;

    void Setup(const BlockBaseList& blockBaseList);
    // Opens the store on its characters tab; try mode on except on event maps.
    void OpenStore();

private:
    bool _storeBound = false;
};

}  // namespace vg
