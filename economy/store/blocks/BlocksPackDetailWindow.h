#pragma once
// A block pack's page in the store: the spinning cube through the pack's blocks, the row of
// their icons, name, description, price, arrows through the tab's packs, and the buy button
// (or the "owned" text). Packs have no try mode.

#include <memory>
#include <vector>

#include "app/navigation/WindowController.h"
#include "economy/store/ShaderLevelOfDetail.h"
#include "economy/store/StoreServices.h"
#include "economy/store/blocks/BlocksPackDetailWindowIntent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "vocabulary/bus/IMessageSubscriber.h"
#include "vocabulary/messages/StoreNeedsUpdateMessage.h"

namespace vg {

class BlockPackPreviewController;
class BlocksPackThumbsHolder;

class BlocksPackDetailWindow : public TypedWindowController<BlocksPackDetailWindowIntent>,
                               public IMessageSubscriber<StoreNeedsUpdateMessage> {
public:
    enum class PackStoreButtonType { Buy = 0, Owned = 1 };
    static constexpr const char* BlocksPackOfferTransactionSource = "blocks_pack_offer";

    engine::Ref<engine::Button> _backButton;
    engine::Ref<BlockPackPreviewController> _blocksPackPreviewController;
    engine::Ref<BlocksPackThumbsHolder> _blocksPackThumbsHolder;
    engine::Ref<engine::Button> _buyButton;
    engine::Ref<engine::Button> _goLeftButton;
    engine::Ref<engine::Button> _goRightButton;
    engine::Ref<engine::Text> _nameText;
    engine::Ref<engine::Text> _descriptionText;
    engine::Ref<engine::Text> _priceText;
    engine::Ref<engine::Entity> _ownedText;

    WindowId Id() const override { return WindowId::BlocksPackDetail; }
    void Setup(std::shared_ptr<WindowNavigationIntent> intent) override;
    void OnTransitionInFinished() override { _lod.Lower(); }
    void OnDestroy() override;
    void OnMessageReceived(const StoreNeedsUpdateMessage&) override;

    // Shows one pack.
    void ChangeToolUi(int index);
    void GoLeft();
    void GoRight();
    void TryToBuyBlocksPack();

    int CurrentIndex() const { return _currentPackIndex; }
    const StoreBlocksPackProduct* Current() const;
    PackStoreButtonType State() const { return _state; }

private:
    void SetState(PackStoreButtonType state);

    std::vector<StoreBlocksPackProduct> _packs;
    int _currentPackIndex = -1;
    PackStoreButtonType _state = PackStoreButtonType::Buy;
    // Packs bought while this window is open (the board marks them owned only after a refetch).
    std::vector<std::string> _boughtHere;
    DetailWindowLod _lod;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vg
