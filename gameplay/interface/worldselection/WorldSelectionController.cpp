/*
 * Builds the world selection when the scene starts and keeps it current afterwards. OnStart wraps
 * the configured worlds in cell data, creates a cell for each, fits the content and floor to the
 * resulting width, and then deals with the welcome and a requested store. Later changes arrive as
 * bus messages: one switches the input of the main canvas, the other refreshes the cells in place.
 * Gaining and losing focus shows and hides the ads.
 */
#include "gameplay/interface/worldselection/WorldSelectionController.h"

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/StoreWindowIntent.h"
#include "app/windows/LoadingWindowController.h"
#include "assets/AssetBundleCache.h"
#include "assets/audio/AudioManager.h"
#include "backend/AccountManager.h"
#include "engine/core/Time.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/ui/LayoutRebuilder.h"
#include "gameplay/interface/welcome/WelcomeCharacterChoice.h"
#include "gameplay/interface/welcome/WelcomePlayerSelectionWindowIntent.h"
#include "services/AdManager.h"
#include "services/analytics/AnalyticsLoggers.h"
#include "vocabulary/Logger.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace vg {

void WorldSelectionController::OnCreate() {
    auto& bus = MessageBroadcaster::Instance();
    bus.Subscribe<ChangeWorldSelectionInputStateMessage>(this);
    bus.Subscribe<BrimbleCloudsInventoryMapsUpdated>(this);
}

void WorldSelectionController::OnDestroy() {
    auto& bus = MessageBroadcaster::Instance();
    bus.Unsubscribe<ChangeWorldSelectionInputStateMessage>(this);
    bus.Unsubscribe<BrimbleCloudsInventoryMapsUpdated>(this);
    // Runs as the scene goes away, when assets that served this screen may no longer be in use.
    AssetBundleCache::UnloadUnusedAssets();
}

void WorldSelectionController::OnStart() {
    SceneController::OnStart();
    // The order matters: the cells are created from the unpacked data, and the layout can be
    // measured only once they exist.
    UnpackCellData();
    PopulateCellGrid();
    if (auto* anchor = _cellAnchor.Get()) {
        // The rebuild is forced now because the offsets and size read below would otherwise still
        // be those from before the cells were added.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*anchor);
        if (auto* content = _content.Get())
            content->SetOffsetMax(anchor->OffsetMax() + engine::Vector2(ContentMargin, 0));
        // Takes the width just laid out: an anchor 1086 wide over a tile 100 high gives a ratio of
        // (1086 - 86) / 100 = 10.
        if (auto* floor = _bottomFloorSizeController.Get()) floor->PositionBottomTile(*anchor);
    }
    // The welcome comes before the store, so when both apply the store is the later of the two
    // navigation requests.
    ShowWelcomeMission();
    OpenStoreIfNeeded();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayBackgroundMusic();
    engine::Time::SetTargetFrameRate(60);
    if (auto logger = AnalyticsLoggerFactory::CreateVelkoLogger())
        if (AccountManager* accounts = AccountManager::Instance()) logger->SetUserId(accounts->UserId());
}

void WorldSelectionController::UnpackCellData() {
    // Cleared first, so a second call rebuilds the list instead of doubling it. Without a worlds
    // list it stays empty and no cells are made.
    _worldSelectionCellData.clear();
    if (!_worldsList) return;
    for (const auto& config : _worldsList->Configs())
        _worldSelectionCellData.push_back(std::make_shared<WorldSelectionCellData>(config));
}

void WorldSelectionController::PopulateCellGrid() {
    engine::Entity* grid = _cellGrid.Get();
    if (!grid || _cellTemplate.empty()) return;
    for (const auto& data : _worldSelectionCellData) {
        engine::Entity* cell = engine::Runtime::Get().Instantiate(_cellTemplate, grid);
        // A cell that could not be created is skipped and the remaining worlds still get theirs.
        if (!cell) continue;
        if (auto* world = cell->GetComponentInChildren<WorldSelectionCell>(true)) world->UpdateCell(data);
    }
}

void WorldSelectionController::PlayerHasCharacterEquipped() {
    // An empty id means that nothing is equipped. The default is given only when both functions
    // are installed.
    if (playerData.getEquippedCharacter && playerData.getEquippedCharacter().empty() &&
        playerData.equipDefaultCharacter)
        playerData.equipDefaultCharacter();
}

void WorldSelectionController::ShowWelcomeMission() {
    // The loading window is hidden ahead of the early returns, so it goes away for players who are
    // past the welcome too.
    if (LoadingWindowController* loading = LoadingWindowController::Instance()) loading->Hide();
    PlayerHasCharacterEquipped();
    if (!playerData.hasPassedWelcomeScreen || playerData.hasPassedWelcomeScreen()) return;
    // A choice made while the inventory had not arrived is tried again rather than asked again.
    if (WelcomeCharacterChoice::HasPendingChoice()) {
        if (WelcomeCharacterChoice* choice = WelcomeCharacterChoice::Instance()) choice->TryComplete();
        // Returns whatever TryComplete answered: while a choice is pending the selection window is
        // not opened again.
        return;
    }
    if (NavigationManager* navigation = NavigationManager::Instance())
        navigation->NavigateToNextView(std::make_shared<WelcomePlayerSelectionWindowIntent>(), true, false);
}

void WorldSelectionController::OpenStoreIfNeeded() {
    NavigationManager* navigation = NavigationManager::Instance();
    if (!navigation) return;
    auto intent = navigation->GetSceneIntentFromStack<WorldSelectorIntent>();
    if (!intent || !intent->OpenStoreOnStart) return;
    // Cleared on the intent itself, which is still on the stack; otherwise the next start of this
    // scene with the same intent would open the store again.
    intent->OpenStoreOnStart = false;
    // The tab comes from the intent that asked for the store, not from another one on the stack.
    navigation->NavigateToNextView(std::make_shared<StoreWindowIntent>(StoreWindowIntent::OriginType::InGame,
                                                                       intent->StoreTabToOpenAutomatically, -1, true),
                                   true, false);
}

void WorldSelectionController::UpdateCellsOnMessageReceived() {
    engine::Entity* grid = _cellGrid.Get();
    if (!grid) return;
    // Runs the refresh routine directly instead of UpdateCell, so cells keep their data and
    // callbacks. The cell data shares the config objects of the worlds list, so a state changed
    // there shows up without unpacking again.
    for (WorldSelectionCell* cell : grid->GetComponentsInChildren<WorldSelectionCell>(true))
        StartRoutine(cell->UpdateCellRoutine());
}

void WorldSelectionController::OnMessageReceived(const ChangeWorldSelectionInputStateMessage& message) {
    if (auto* group = _mainCanvasRaycaster.Get()) {
        group->blocksRaycasts = message.Enabled;
        group->interactable = message.Enabled;
    }
}

bool WorldSelectionController::InputEnabled() const {
    auto* group = _mainCanvasRaycaster.Get();
    // Without a canvas group nothing can block the input, so it counts as enabled. One flag is
    // enough to read because the message handler sets both together.
    return !group || group->blocksRaycasts;
}

void WorldSelectionController::OnGainFocus() {
    // With no ads config the ad manager is not asked at all.
    if (_listScreenAdsConfig)
        if (AdManager* ads = AdManager::Instance()) ads->ShowAd(_listScreenAdsConfig);
}

void WorldSelectionController::OnLostFocus() {
    if (AdManager* ads = AdManager::Instance()) ads->HideBannerAds();
}

void MainMenuToggleController::OnStart() {
    if (auto* button = _backToOtherAppButton.Get())
        button->onClick.AddListener([] {
            // The navigation manager is looked up at the click, not when the listener is added, so
            // the listener holds no pointer that could go stale.
            if (NavigationManager* navigation = NavigationManager::Instance()) navigation->Back();
        });
}

}  // namespace vg
