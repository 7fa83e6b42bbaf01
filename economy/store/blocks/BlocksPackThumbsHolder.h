#pragma once
// The row of a pack's block icons in its detail window; a pack shows at most as many icons as
// the row has slots.

#include <vector>

#include "economy/store/StoreServices.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace vg {

class BlocksPackThumbsHolder : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> blocksThumbsImage;

    void UpdateThumbs(const StoreBlocksPackProduct& pack) {
        for (auto& image : blocksThumbsImage)
            if (image) image->GetEntity().SetActive(false);
        for (size_t i = 0; i < pack.BlockItems.size() && i < blocksThumbsImage.size(); ++i) {
            auto* image = blocksThumbsImage[i].Get();
            if (!image) continue;
            image->sprite = pack.BlockItems[i].Icon;
            image->GetEntity().SetActive(true);
        }
    }
    int ShownCount() const {
        int shown = 0;
        for (auto& image : blocksThumbsImage) shown += image && image->GetEntity().ActiveSelf() ? 1 : 0;
        return shown;
    }
};

}  // namespace vg
