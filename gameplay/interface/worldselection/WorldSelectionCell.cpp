/*
 * Draws the cells of the world selection and carries out their taps. UpdateCell stores the data
 * and starts a routine that refreshes the picture; for a world cell, Refresh also sets the name
 * and passes the config's current state to ApplyState. A tap ends in ExecuteAfterButtonAnimation,
 * where the world cell reads the state again in Enter and opens a world, another app or the season
 * scene, while the social cell goes straight to the season scene. The enter and exit callbacks are
 * shared through the base class.
 */
#include "gameplay/interface/worldselection/WorldSelectionCell.h"

#include <map>

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/BrimvalePlayerSceneIntent.h"
#include "app/navigation/intents/SeasonSceneIntent.h"
#include "services/deeplinks/ExternalAppOpener.h"
#include "vocabulary/Logger.h"

namespace vg {

namespace {

using State = WorldSelectionConfig::WorldState;

// An unset reference is passed over, so a cell may be configured without some of its overlays.
void SetActive(const engine::Ref<engine::Entity>& entity, bool active) {
    if (auto* e = entity.Get()) e->SetActive(active);
}

// Shows the icon named `name` unless it is the one already shown.
void ShowIcon(engine::Image* image, const IconSource& source, const std::string& name, std::string& shown) {
    // The remembered name changes only once a sprite was found, so an icon that could not be
    // supplied is asked for again at the next refresh, and the old picture stays until then.
    if (!image || name.empty() || name == shown) return;
    if (!source) return;
    if (auto sprite = source(name)) {
        image->sprite = sprite;
        shown = name;
    }
}

void OpenSeasonScene() {
    if (NavigationManager* navigation = NavigationManager::Instance())
        navigation->NavigateToNextView(std::make_shared<SeasonSceneIntent>(0), true, false);
}

}  // namespace

void SelectionCellBase::UpdateCell(std::shared_ptr<IGridCellData> cellData) {
    // The data goes in first because HasData looks at the stored result of the cast. Data of the
    // wrong kind becomes null there, and no routine starts.
    SetCellData(std::move(cellData));
    if (HasData()) _updateRoutine = StartRoutine(UpdateCellRoutine());
}

void SelectionCellBase::UpdateCell(std::shared_ptr<IGridCellData> cellData, std::function<void()> onEnter,
                                   std::function<void()> onExit) {
    // The callbacks are stored before the cell is filled, so they are in place when the routine
    // starts. The overload without callbacks leaves the earlier ones as they are.
    _onEnterCallback = std::move(onEnter);
    _onExitCallback = std::move(onExit);
    UpdateCell(std::move(cellData));
}

// Pausing the application counts as leaving and resuming as entering, so these callbacks can run
// several times and without a tap.
void SelectionCellBase::OnApplicationPause(bool paused) {
    if (paused) {
        if (_onExitCallback) _onExitCallback();
    } else if (_onEnterCallback) {
        _onEnterCallback();
    }
}

void WorldSelectionCell::SetCellData(std::shared_ptr<IGridCellData> data) {
    _cellData = std::dynamic_pointer_cast<WorldSelectionCellData>(data);
}


engine::Routine WorldSelectionCell::UpdateCellRoutine() {
    Refresh();
    co_await engine::NextFrame{};
}

void WorldSelectionCell::Refresh() {
    if (!_cellData) return;
    // A promoted app's own list picture wins over the entry's icon; an empty name falls back to
    // the icon.
    const auto& cross = _cellData->CrossAppCfg();
    if (cross && !cross->WorldListSprite.empty())
        ShowIcon(_iconImage.Get(), iconSource, cross->WorldListSprite, _shownIcon);
    else
        ShowIcon(_iconImage.Get(), iconSource, _cellData->IconTexture(), _shownIcon);
    if (auto* label = _nameLabel.Get()) {
        const std::string& level = _cellData->WorldSelectionConfig()->LevelName;
        label->text = nameSource ? nameSource(level) : level;
    }
    ApplyState(_cellData->WorldSelectionConfig()->CurrentWorldState());
}

bool WorldSelectionCell::ApplyState(State state) {
    // A cell can be drawn again after its state has changed, so overlays from the earlier look are
    // switched off before the new one is applied.
    SetActive(_adTag, false);
    SetActive(_lockedOverlay, false);
    switch (state) {
        case State::Free:
        case State::Unlocked:
        case State::Season:
        case State::Pass:
            // These four share the normal outline. Pass alone turns the premium mark back on, so
            // Free ends with the outline and Pass with the outline and the mark.
            SetActive(_crossAppOverlay, false);
            SetActive(_unlockedPremium, false);
            SetActive(_normalOutline, true);
            if (state == State::Pass) SetActive(_unlockedPremium, true);
            return true;
        case State::CrossApp:
            SetActive(_adTag, true);
            SetActive(_crossAppOverlay, true);
            SetActive(_normalOutline, false);
            return true;
    }
    // The switch has no default, so a value outside the listed states falls through to here and
    // takes the locked look.
    Logger::Log(Tag, "Unknown world state " + std::to_string(static_cast<int>(state)) + ": shown locked");
    SetActive(_crossAppOverlay, false);
    SetActive(_unlockedPremium, false);
    SetActive(_normalOutline, false);
    SetActive(_lockedOverlay, true);
    return false;
}

bool WorldSelectionCell::Enter() {
    if (!_cellData) return false;
    const auto& config = _cellData->WorldSelectionConfig();
    // The state is read at the time of the tap, not taken from the look last drawn, so a change
    // since the last refresh already counts.
    const State state = config->CurrentWorldState();
    switch (state) {
        case State::Free:
        case State::Unlocked:
        case State::Pass: {
            if (_onEnterCallback) _onEnterCallback();
            if (!config->Data) {
                Logger::Log(Tag, "World \"" + config->LevelName + "\" has no world data: not opened");
                return false;
            }
            // The exit callback is handed to the intent rather than called here.
            auto intent = std::make_shared<BrimvalePlayerSceneIntent>(config, _onExitCallback, true, false,
                                                                      ToolKind::None);
            if (NavigationManager* navigation = NavigationManager::Instance())
                navigation->NavigateToNextView(intent, true, false);
            return true;
        }
        case State::CrossApp: {
            // A config in the CrossApp state must carry its CrossAppCfg, which is read directly
            // here.
            const WorldSelectionCrossApp& app = *config->CrossAppCfg;
            ExternalAppOpennerPluginFactory::Create()->OpenUrl(HighlightedVideoOrigin, app.AppPackage,
                                                               {{FromAppAndroidIntentKey, app.AppUrlScheme}}, false);
            return true;
        }
        case State::Season:
            OpenSeasonScene();
            return true;
    }
    Logger::Log(Tag, "Unknown world state " + std::to_string(static_cast<int>(state)) + ": the tap does nothing");
    return false;
}

engine::Routine WorldSelectionCell::ExecuteAfterButtonAnimation() {
    Enter();
    co_return;
}

void SocialSelectionCellController::SetCellData(std::shared_ptr<IGridCellData> data) {
    _cellData = std::dynamic_pointer_cast<SocialSelectionCellData>(data);
}


engine::Routine SocialSelectionCellController::UpdateCellRoutine() {
    // The picture is assigned only when it is not the one shown.
    auto* image = _iconImage.Get();
    // Null when the cell data, its social part or the texture is absent; the picture then stays as
    // it is.
    auto texture = _cellData && _cellData->Social ? _cellData->Social->IconTexture : nullptr;
    if (image && texture && texture != _shownTexture) {
        image->sprite = engine::Sprite::Create(texture);
        _shownTexture = texture;
    }
    co_await engine::NextFrame{};
}

// Unlike the world cell, this tap does not look at the cell's data: the season scene opens even
// for an empty cell.
engine::Routine SocialSelectionCellController::ExecuteAfterButtonAnimation() {
    if (_onEnterCallback) _onEnterCallback();
    OpenSeasonScene();
    co_return;
}

}  // namespace vg
