#pragma once
// The data of one world selection cell: its entry, and the social cell's scene and icon.

#include <memory>
#include <string>

#include "ui/layout/grid/IGridCellData.h"
#include "vocabulary/WorldSelectionConfig.h"

namespace vg {

class WorldSelectionCellData : public IGridCellData {
public:
    explicit WorldSelectionCellData(std::shared_ptr<vg::WorldSelectionConfig> config) : _config(std::move(config)) {}

    const std::shared_ptr<vg::WorldSelectionConfig>& WorldSelectionConfig() const { return _config; }
    const std::optional<WorldSelectionCrossApp>& CrossAppCfg() const { return _config->CrossAppCfg; }
    const std::string& IconTexture() const { return _config->IconTexture; }

private:
    std::shared_ptr<vg::WorldSelectionConfig> _config;
};

class SocialCellData : public IGridCellData {
public:
    SocialCellData(std::string sceneName, std::string iconTexture)
        : SceneName(std::move(sceneName)), IconTexture(std::move(iconTexture)) {}
    std::string SceneName;
    std::string IconTexture;
};

}  // namespace vg
