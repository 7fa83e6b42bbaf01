#pragma once
// The pictures of the in-game panels: the tool kinds, the block groups, the pause, back, store
// and close buttons and the coin counter's coin.

#include <string>

namespace content {

class PanelIcons {
public:
    static bool Write(const std::string& folder, std::string& error);
};

}  // namespace content
