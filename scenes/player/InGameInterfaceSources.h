#pragma once
// Where the in-game panels read the player's data: the owned tools, the premium blocks, the
// wallet and the backend's last balance.

#include <cstdint>
#include <string>
#include <vector>

#include "vocabulary/ToolKind.h"

namespace vg {

struct InGameInterfaceSources {
    static std::vector<ToolKind> OwnedTools();
    static std::vector<std::string> PremiumBlocksList();
    static bool IsBlockOwned(const std::string& name);
    static void RegisterBlocksPurchased(const std::vector<std::string>& names);
    static int32_t BackendBalance();
    static int32_t WalletBalance();
};

}  // namespace vg
