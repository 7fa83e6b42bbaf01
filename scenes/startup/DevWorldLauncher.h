#pragma once
// Development and test entry: once the game start scene is up, opens the world named on the
// command line (`--world <id>`) through the player-scene intent, as the world selector will.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace vg {

class DevWorldLauncher : public engine::Component {
public:
    // The bundle that lists every world's data record.
    static constexpr const char* WorldsBundle = "theme-0-common";

    // The world to open; empty opens none.
    static std::string& RequestedWorldId();

    void OnStart() override;

private:
    engine::Routine Launch(std::string worldId);
};

}  // namespace vg
