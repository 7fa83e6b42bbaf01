#pragma once
// The interface sprites of the shell and its panels: buttons, panels, popups, currency and
// reward pictures, drawn at fixed sizes.

#include <string>

namespace content {

class UiSprites {
public:
    // Writes every sprite as "<name>.png" into the folder.
    static bool Write(const std::string& folder, std::string& error);
};

}  // namespace content
