#pragma once
// Opens the coin store on a tab. The store subsystem owns the window; the shell only opens it.

#include "app/navigation/WindowNavigationIntent.h"

namespace vg {

class StoreWindowIntent : public WindowNavigationIntent {
public:
    enum class TabType { Characters = 0, Blocks = 1, Tools = 3 };
    enum class OriginType { MainMenu = 0, InGame = 1 };

    StoreWindowIntent(OriginType originType, TabType selectedTab, int selectedCellIndex, bool trialEnabled)
        : Origin(originType),
          SelectedTab(selectedTab),
          SelectedCellIndex(selectedCellIndex),
          TrialEnabled(trialEnabled) {}

    WindowId Id() const override { return WindowId::Store; }
    WindowType Type() const override { return WindowType::FullScreen; }

    // Where the store was opened from; kept with the window.
    OriginType Origin;
    // The tab shown first; its value also names its place among the tabs (see the store window).
    TabType SelectedTab;
    int SelectedCellIndex;  // a cell to select, -1: none (carried with the request; the tabs do not read it)
    // Whether the detail windows offer trying a character or tool out.
    bool TrialEnabled;
};

}  // namespace vg
