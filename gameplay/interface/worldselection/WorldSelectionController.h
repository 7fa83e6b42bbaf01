#pragma once
// The world selection screen: one cell per entry of the world list, in list order. On entering
// it makes sure a character is equipped, opens the welcome character selection until the player
// has passed it once, and opens the store when the scene intent asks for it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/navigation/SceneController.h"
#include "app/navigation/intents/WorldSelectorIntent.h"
#include "backend/manager/BrimbleCloudsMessages.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectRef.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/interface/worldselection/WorldSelectionCell.h"
#include "gameplay/interface/worldselection/WorldSelectionCellData.h"
#include "gameplay/interface/worldselection/WorldSelectionList.h"
#include "services/ads/AdPlacementConfig.h"
#include "vocabulary/bus/IMessageSubscriber.h"
#include "vocabulary/messages/ChangeWorldSelectionInputStateMessage.h"
#include "gameplay/interface/worldselection/BottomFloorSizeController.h"

namespace vg {

// What the screen reads of the player's data; the builders install the player data manager's.
struct WorldSelectionPlayerData {
    std::function<std::string()> getEquippedCharacter;
    std::function<void()> equipDefaultCharacter;
    std::function<bool()> hasPassedWelcomeScreen;
};

class WorldSelectionController : public SceneController<WorldSelectorIntent>,
                                 public IMessageSubscriber<ChangeWorldSelectionInputStateMessage>,
                                 public IMessageSubscriber<BrimbleCloudsInventoryMapsUpdated> {
public:
    static constexpr float ContentMargin = 86;
    static constexpr const char* Tag = "[WorldSelectionController]";

    // Configured.
    engine::RectRef _cellAnchor;
    engine::Ref<engine::Entity> _cellGrid;
    engine::RectRef _content;
    std::string _cellTemplate;
    std::shared_ptr<WorldSelectionList> _worldsList;
    engine::Ref<BottomFloorSizeController> _bottomFloorSizeController;
    AdConfig _listScreenAdsConfig;
    engine::Ref<engine::CanvasGroup> _mainCanvasRaycaster;
    WorldSelectionPlayerData playerData;

    const std::shared_ptr<WorldSelectionList>& WorldsList() const { return _worldsList; }
    const std::vector<std::shared_ptr<WorldSelectionCellData>>& CellData() const { return _worldSelectionCellData; }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnGainFocus() override;
    void OnLostFocus() override;

    void UnpackCellData();
    void PopulateCellGrid();
    void ShowWelcomeMission();
    void OpenStoreIfNeeded();
    void PlayerHasCharacterEquipped();
    void UpdateCellsOnMessageReceived();

    void OnMessageReceived(const ChangeWorldSelectionInputStateMessage& message) override;
    void OnMessageReceived(const BrimbleCloudsInventoryMapsUpdated&) override { UpdateCellsOnMessageReceived(); }

    bool InputEnabled() const;

private:
    std::vector<std::shared_ptr<WorldSelectionCellData>> _worldSelectionCellData;
};

// Binds the screen's back button to navigation's back.
class MainMenuToggleController : public engine::Component {
public:
    engine::Ref<engine::Button> _backToOtherAppButton;
    void OnStart() override;
};

}  // namespace vg
