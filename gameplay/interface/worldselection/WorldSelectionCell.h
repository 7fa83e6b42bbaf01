#pragma once
// One world of the selection screen: the world's icon, a look that follows its state, and a tap
// (after the tap animation) that enters the world, opens the promoted app or the season scene.
// A state the rule never gives is logged and shown locked; its tap does nothing.

#include <functional>
#include <memory>
#include <string>

#include "app/windows/ButtonWithAnimatedTap.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "gameplay/interface/worldselection/WorldSelectionCellData.h"
#include "ui/layout/grid/IGridCell.h"

namespace vg {

// The sprite of an icon name; the builders install it. None leaves the image as it is.
using IconSource = std::function<std::shared_ptr<engine::Sprite>(const std::string& iconName)>;

// What both kinds of selection cell share: the enter and exit actions, run on entering and on
// pause and resume, and the two ways of filling the cell.
class SelectionCellBase : public ButtonWithAnimatedTap, public IGridCell {
public:
    engine::Transform& Transform() override { return GetEntity().GetTransform(); }
    void UpdateCell(std::shared_ptr<IGridCellData> cellData) override;
    void UpdateCell(std::shared_ptr<IGridCellData> cellData, std::function<void()> onEnter,
                    std::function<void()> onExit);
    void OnApplicationPause(bool paused) override;

protected:
    // Starts the cell's refresh routine when it has data.
    virtual bool HasData() const = 0;
    virtual engine::Routine UpdateCellRoutine() = 0;

    std::function<void()> _onEnterCallback;
    std::function<void()> _onExitCallback;
    engine::RoutineHandle _updateRoutine;
    std::string _shownIcon;
};

class WorldSelectionCell : public SelectionCellBase {
public:
    static constexpr const char* FromAppAndroidIntentKey = "FROM_APP";
    static constexpr const char* HighlightedVideoOrigin = "selection_cell";
    static constexpr const char* Tag = "[WorldSelectionCell]";

    // Configured.
    engine::Ref<engine::Image> _iconImage;
    engine::Ref<engine::Entity> _crossAppOverlay;
    engine::Ref<engine::Entity> _adTag;
    engine::Ref<engine::Entity> _unlockedPremium;
    engine::Ref<engine::Entity> _normalOutline;
    engine::Ref<engine::Entity> _lockedOverlay;  // a state the screen does not know
    engine::Ref<engine::Text> _nameLabel;
    IconSource iconSource;
    // The shown name of a level name; none shows the level name itself.
    std::function<std::string(const std::string& levelName)> nameSource;

    std::shared_ptr<IGridCellData> CellData() const override { return _cellData; }
    void SetCellData(std::shared_ptr<IGridCellData> data) override;

    // The refresh routine: its work is done in its first step.
    engine::Routine UpdateCellRoutine() override;
    void Refresh();
    // The look of one state; false (and the locked look) for a state the screen does not know.
    bool ApplyState(WorldSelectionConfig::WorldState state);
    // What a tap does once the animation has ended; false when it did nothing.
    bool Enter();

protected:
    bool HasData() const override { return _cellData != nullptr; }
    engine::Routine ExecuteAfterButtonAnimation() override;

private:
    std::shared_ptr<WorldSelectionCellData> _cellData;
};

// The cell that opens the season scene's social side.
class SocialSelectionCellController : public SelectionCellBase {
public:
    engine::Ref<engine::Image> _iconImage;

    std::shared_ptr<IGridCellData> CellData() const override { return _cellData; }
    void SetCellData(std::shared_ptr<IGridCellData> data) override;

protected:
    bool HasData() const override { return _cellData != nullptr; }
    engine::Routine UpdateCellRoutine() override;
    engine::Routine ExecuteAfterButtonAnimation() override;

private:
    std::shared_ptr<SocialSelectionCellData> _cellData;
    std::shared_ptr<engine::Texture2D> _shownTexture;
};

}  // namespace vg
