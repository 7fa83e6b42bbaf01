#pragma once
// The desktop command line of the game.

#include <string>

namespace engine {

struct ApplicationOptions {
    long frames = -1;  // stop after this many frames; -1 runs until quit
    std::string screenshotPath;
    long screenshotFrame = -1;  // 1-based; -1 (or past the end) takes the last frame
    std::string dataDir;
    std::string embeddedDir;
    std::string worldId;
    // Peers to talk to instead of the local service the game starts itself.
    std::string backendUrl;
    std::string accountUrl;
    // Opens the game as if this link of the game's scheme had been tapped.
    std::string deepLink;
    int width = 1280;
    int height = 720;

    // Accepts "--name value" and "--name=value". On a bad or unknown option returns false and
    // says why in error; nothing is half-applied.
    static bool Parse(int argc, const char* const* argv, ApplicationOptions& out, std::string& error);
    static const char* Usage();
};

}  // namespace engine
