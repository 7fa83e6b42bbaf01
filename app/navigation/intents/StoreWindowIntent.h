#pragma once
// Opens the coin store on a tab. The store subsystem owns the window; the shell only opens it.

#include "app/navigation/WindowNavigationIntent.h"

namespace vg {

class StoreWindowIntent : public WindowNavigationIntent {
public:
    enum class TabType { Characters = 0, Blocks = 1, Tools = 3 };
    enum class OriginType { MainMenu, InGame };

    StoreWindowIntent(OriginType originType, TabType selectedTab, int selectedCellIndex, bool trialEnabled)
        : Origin(originType),
          SelectedTab(selectedTab),
          SelectedCellIndex(selectedCellIndex),
          TrialEnabled(trialEnabled) {}

    WindowId Id() const override { return WindowId::Store; }
    WindowType Type() const override { return WindowType::FullScreen; }

    OriginType Origin;
    TabType SelectedTab;
    int SelectedCellIndex;  // -1: none
    bool TrialEnabled;
};

}  // namespace vg
