#pragma once
// The spinning cube of a pack's detail window: it shows the pack's blocks one after another,
// the next one each time the cube's animation passes its repeating event.

#include <string>

#include "economy/store/StoreServices.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"

namespace vg {

class BlockPresentationController;

class BlockPackPreviewController : public engine::Component {
public:
    static constexpr float AtlasTiling = 0.0625f;  // one tile of a 16 by 16 atlas

    engine::Ref<engine::Entity> _previewParent;
    engine::Ref<engine::Entity> _objHolder;
    std::string _blocksPackPreviewTemplate;

    void UpdatePreview(const StoreBlocksPackProduct& pack);
    void SetNextBlockTexture();

    BlockPresentationController* CurrentPreviewModel() const { return _currentPreviewModel.Get(); }
    int CurrentIndex() const { return _currentIndex; }

private:
    StoreBlocksPackProduct _currentProduct;
    engine::Ref<BlockPresentationController> _currentPreviewModel;
    engine::Ref<engine::Entity> _currentCube;
    int _currentIndex = 0;
};

}  // namespace vg
