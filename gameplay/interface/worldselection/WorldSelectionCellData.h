#pragma once
// The data of one world selection cell (its entry) and of one social cell.

#include <memory>
#include <string>

#include "app/season/SocialCellData.h"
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

// The social cell's grid data: the shell's social cell data (a scene name and a picture).
class SocialSelectionCellData : public IGridCellData {
public:
    explicit SocialSelectionCellData(std::shared_ptr<const SocialCellData> social) : Social(std::move(social)) {}
    std::shared_ptr<const SocialCellData> Social;
};

}  // namespace vg
