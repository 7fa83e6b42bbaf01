#pragma once
// One block of a block list: the block's icon, an outline shown and a slight enlargement while it
// is the current block, and a button asking for it.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "vocabulary/BlockType.h"

namespace vg {

struct BlockBaseListItem;

class BlockUiCell : public engine::Component {
public:
    engine::Ref<engine::Entity> _cellHolder;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _blockImage;
    engine::Ref<engine::Image> _blockOutline;
    const engine::Vector3 ScaleOnSelect{1.056f, 1.056f, 1.056f};

    // The picture of a block list entry's icon name; the scene builder installs the loader (the
    // icons travel in the theme's bundle). No loader or no picture: the cell keeps its look.
    static std::function<std::shared_ptr<engine::Sprite>(const std::string&)>& IconSource() {
        static std::function<std::shared_ptr<engine::Sprite>(const std::string&)> source;
        return source;
    }

    BlockType UiBlockType() const { return _blockType; }

    void Setup(const BlockBaseListItem& blockData, std::function<void(BlockType)> onBlockSelected);
    void UpdateSelection(BlockType blockTypeSelected);
    void OnDestroy() override;

private:
    std::function<void(BlockType)> _onBlockSelected;
    BlockType _blockType = BlockType::Air;
    bool _bound = false;
};

}  // namespace vg
