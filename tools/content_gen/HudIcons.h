#pragma once
// The pictures of the in-world controls: the stick and its base, the jump, fly, climb, sink and
// land buttons and the two views of the perspective button. Each carries a dark rim, so it shows
// on snow as well as on grass.

#include <string>

namespace content {

class HudIcons {
public:
    // Writes every icon as "<name>.png" into the folder.
    static bool Write(const std::string& folder, std::string& error);
};

}  // namespace content
