#pragma once
// Opens the game scene for one world: the common theme bundle, then the world's map and theme
// bundles. A reset asks the preparation to delete the world's save file first.

#include <functional>
#include <memory>
#include <string>

#include "app/navigation/SceneNavigationIntent.h"
#include "vocabulary/ToolKind.h"
#include "vocabulary/WorldSelectionConfig.h"

namespace vg {

class BrimvalePlayerSceneIntent : public SceneNavigationIntent {
public:
    BrimvalePlayerSceneIntent(std::shared_ptr<vg::WorldSelectionConfig> worldConfig,
                              std::function<void()> onDisable, bool showInterstitialOnDestroy,
                              bool needDeleteSave, ToolKind toolToTry = ToolKind::None);

    std::string SceneName() const override { return "BrimvalePlayer"; }
    bool UseMultitouch() const override { return true; }
    engine::Routine PrepareToLoadScene() override;

    std::shared_ptr<vg::WorldSelectionConfig> WorldSelectionConfig;
    std::function<void()> WorldDisableAction;
    bool ShowInterstitialOnDestroy;
    bool NeedDeleteSave;
    ToolKind ToolToTry;
    bool OpenStoreOnStart = false;

    // Deletes a world's save file by id; the world subsystem installs it.
    static std::function<void(const std::string& worldId)>& DeleteLocalSave() {
        static std::function<void(const std::string&)> deleter;
        return deleter;
    }

private:
    static engine::Routine Prepare(BrimvalePlayerSceneIntent* self);
};

}  // namespace vg
