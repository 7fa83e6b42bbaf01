#pragma once
// A tool's page in the store: a rotatable model, its looping demo video, name, description,
// price, arrows through the tab's tools, the buy button (or the "owned" text) and a try button
// for tools not owned.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/navigation/WindowController.h"
#include "economy/store/ShaderLevelOfDetail.h"
#include "economy/store/StoreServices.h"
#include "economy/store/tools/ToolsDetailWindowIntent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "vocabulary/WorldSelectionConfig.h"
#include "vocabulary/bus/IMessageSubscriber.h"
#include "vocabulary/messages/StoreNeedsUpdateMessage.h"

namespace vg {

class ToolPreviewController;

class ToolsDetailWindowController : public TypedWindowController<ToolsDetailWindowIntent>,
                                    public IMessageSubscriber<StoreNeedsUpdateMessage> {
public:
    enum class ToolStoreButtonType { Buy = 0, Owned = 1 };
    static constexpr const char* ToolOfferTransactionSource = "tool_offer";

    engine::Ref<engine::Button> _backButton;
    std::shared_ptr<WorldSelectionConfig> _tryWorldSelectionConfig;
    engine::Ref<ToolPreviewController> _toolPreviewController;
    engine::Ref<engine::Button> _buyButton;
    engine::Ref<engine::Button> _goLeftButton;
    engine::Ref<engine::Button> _goRightButton;
    engine::Ref<engine::Button> _tryButton;
    engine::Ref<engine::Text> _nameText;
    engine::Ref<engine::Text> _descriptionText;
    engine::Ref<engine::Text> _priceText;
    engine::Ref<engine::Entity> _ownedText;
    // The demo video's player: plays a clip in a loop (an empty clip stops it).
    std::function<void(const std::string& clip)> _toolVideoDemoController;

    WindowId Id() const override { return WindowId::ToolsDetailWindow; }
    void Setup(std::shared_ptr<WindowNavigationIntent> intent) override;
    void OnTransitionInFinished() override { _lod.Lower(); }
    void OnDestroy() override;
    void OnMessageReceived(const StoreNeedsUpdateMessage&) override;

    void ChangeToolUi(int index);
    void GoLeft();
    void GoRight();
    void TryToBuyTools();
    void OpenTryMode();

    int CurrentIndex() const { return _currentToolIndex; }
    const StoreToolProduct* Current() const;
    ToolStoreButtonType State() const { return _state; }

private:
    void UpdateActionButton(const StoreToolProduct& product);
    void SetState(ToolStoreButtonType state);

    std::vector<StoreToolProduct> _tools;
    int _currentToolIndex = -1;
    ToolStoreButtonType _state = ToolStoreButtonType::Buy;
    DetailWindowLod _lod;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vg
