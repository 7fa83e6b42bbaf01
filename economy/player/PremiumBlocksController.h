#pragma once
// The block ids bought in block packs, newest purchases first, stored as JSON under
// "com.tavimo.voxel_premium_blocks_controller".

#include <string>
#include <vector>

namespace vg {

class PremiumBlocksController {
public:
    static constexpr const char* PremiumBlocksControllerKey = "com.tavimo.voxel_premium_blocks_controller";

    PremiumBlocksController() = default;
    explicit PremiumBlocksController(std::vector<std::string> blocks) : _premiumBlocksList(std::move(blocks)) {}

    // The stored record; an empty list when the key is missing or its value is not a readable
    // record (entries that are not texts are dropped).
    static PremiumBlocksController Load();

    std::vector<std::string> PremiumBlocksList() const { return _premiumBlocksList; }
    // Puts `newBlocks`, in their order, at the front and stores the list. A block already in
    // the list moves to the front instead of appearing twice.
    void RegisterBlocksPurchased(const std::vector<std::string>& newBlocks);
    void ClearPremiumBlocks();

    std::string ToJson() const;

private:
    void Store() const;

    std::vector<std::string> _premiumBlocksList;
};

}  // namespace vg
