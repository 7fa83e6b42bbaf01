#pragma once
// Development and test entry: once the game start scene is up, opens the world named on the
// command line (`--world <id>`) through the player-scene intent, as the world selector will.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "vocabulary/WorldSelectionConfig.h"

namespace vg {

class DevWorldLauncher : public engine::Component {
public:
    // The bundle that lists every world's data record.
    static constexpr const char* WorldsBundle = "theme-0-common";

    // The world to open; empty opens none.
    static std::string& RequestedWorldId();

    // Whether leaving the opened world shows an interstitial ad (as a world the player chose does).
    bool _showInterstitialOnLeaving = false;

    void OnStart() override;

    // Reads the world record of `worldId` from the worlds bundle into `config` (its name, map and
    // theme bundles and data); `config->Data` stays empty when there is no such world.
    static engine::Routine FindWorldConfig(std::string worldId, std::shared_ptr<WorldSelectionConfig> config);

private:
    engine::Routine Launch(std::string worldId);
};

}  // namespace vg
