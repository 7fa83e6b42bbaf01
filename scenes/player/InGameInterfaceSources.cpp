#include "scenes/player/InGameInterfaceSources.h"

#include <algorithm>

#include "backend/manager/BrimbleCloudsManager.h"

namespace vg {

std::vector<ToolKind> InGameInterfaceSources::OwnedTools() { return {}; }

std::vector<std::string> InGameInterfaceSources::PremiumBlocksList() { return {}; }

bool InGameInterfaceSources::IsBlockOwned(const std::string& name) {
    auto* manager = BrimbleCloudsManager::Instance();
    if (!manager) return false;
    const auto& blocks = manager->GetLastUpdatedInventory().Blocks;
    return blocks && std::find(blocks->begin(), blocks->end(), name) != blocks->end();
}

void InGameInterfaceSources::RegisterBlocksPurchased(const std::vector<std::string>&) {}

int32_t InGameInterfaceSources::BackendBalance() {
    auto* manager = BrimbleCloudsManager::Instance();
    return manager ? manager->GetLastUpdatedCoinsBalance() : 0;
}

int32_t InGameInterfaceSources::WalletBalance() { return BackendBalance(); }

}  // namespace vg
