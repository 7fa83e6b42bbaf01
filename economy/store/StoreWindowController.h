#pragma once
// The coin store: one full-screen window with a tab bar (characters, block packs, tools), each
// tab a list of product cells. Opening it refetches the inventory, shows the asked-for tab at
// once and fills the three tabs one frame after another, characters first.

#include <string>
#include <vector>

#include "app/navigation/WindowController.h"
#include "app/navigation/intents/StoreWindowIntent.h"
#include "economy/store/ShaderLevelOfDetail.h"
#include "engine/core/Entity.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "vocabulary/bus/IMessageSubscriber.h"
#include "vocabulary/messages/StoreNeedsUpdateMessage.h"

namespace vg {

class CharacterStoreController;
class ToolsStoreController;
class BlocksPackStoreController;
class StoreTabButtonsController;

class StoreWindowController : public TypedWindowController<StoreWindowIntent>,
                              public IMessageSubscriber<StoreNeedsUpdateMessage> {
public:
    // The notification icon's stored marks, by icon version.
    static constexpr const char* NotificationIconKeyFormat =
        "com.orvane.tavimo.voxel_notification_icon_inside_store_tools_";
    static constexpr int NotificationIconVersion = 4;
    static constexpr int PreviousNotificationIconVersion = 3;
    static std::string HasShownNotificationIconPrefsKey();
    static std::string PreviousNotificationIconPrefsKey();
    // Whether the detail windows offer the try mode: the value of the last opening request.
    static inline bool TrialEnabled = true;

    static constexpr int TabCount = 3;
    // The position of a tab's button and content in the window's lists (tab order: characters,
    // block packs, tools); -1 for a value that names no tab.
    static int TabPosition(StoreWindowIntent::TabType tab);

    engine::Ref<engine::Button> _closeButton;
    engine::Ref<CharacterStoreController> _characterStoreController;
    engine::Ref<ToolsStoreController> _toolsStoreController;
    engine::Ref<BlocksPackStoreController> _blocksPackStoreController;
    engine::Ref<StoreTabButtonsController> _storeTabButtonsController;
    std::vector<engine::Ref<engine::Entity>> _tabs;  // by tab position
    engine::Ref<engine::Entity> _notificationIcon;

    WindowId Id() const override { return WindowId::Store; }
    void Setup(std::shared_ptr<WindowNavigationIntent> intent) override;
    void OnTransitionInFinished() override { _lod.Lower(); }
    void OnGainFocus() override;
    void OnLostFocus() override;
    void OnDestroy() override;
    void OnMessageReceived(const StoreNeedsUpdateMessage&) override { ResetStore(); }

    static bool ShouldShowNotificationIcon();
    void HideNotificationIcon();
    void OnNewTabSelected(int index);
    void ResetStore();

    StoreWindowIntent::OriginType Origin() const { return _origin; }
    engine::Entity* SelectedTab() const { return _selectedTab.Get(); }

private:
    engine::Routine SetupTabs();

    engine::Ref<engine::Entity> _selectedTab;
    StoreWindowIntent::OriginType _origin = StoreWindowIntent::OriginType::MainMenu;
    DetailWindowLod _lod;
};

}  // namespace vg
