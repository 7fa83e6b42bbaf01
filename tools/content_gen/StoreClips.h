#pragma once
// The short clips the store shows beside its items, drawn from the game's own block tiles and a
// drawn pickaxe, drill and TNT charge: a pickaxe breaking a grass block, a drill boring through
// stone, blocks of the theme stacking into a little house, and a charge blowing a gap into a row
// of stone. 96 x 64 pixels, 10 frames a second, three seconds each, written as Ogg video into
// "<name>.bytes" files.

#include <string>

namespace content {

class StoreClips {
public:
    static constexpr int Width = 96, Height = 64, FramesPerSecond = 10, Frames = 30;

    // Writes every clip into the folder.
    static bool Write(const std::string& folder, std::string& error);
};

}  // namespace content
