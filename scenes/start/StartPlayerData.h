#pragma once
// What the title screen, world selection and welcome read and write of the player's data, the
// welcome mission and the events, as hooks filled from the economy and backend managers.

#include <functional>

#include "gameplay/interface/welcome/WelcomeCharacterChoice.h"
#include "gameplay/interface/worldselection/WorldSelectionController.h"

namespace vg {

struct StartPlayerData {
    static WorldSelectionPlayerData ForWorldSelection();
    static WelcomePlayerData ForWelcome();
    // Fetches the events once a session exists; empty while the events are not in the game.
    static std::function<void()> FetchAllEvents();
    // Lets world entries read the player's maps.
    static void InstallMapOwnership();
};

}  // namespace vg
