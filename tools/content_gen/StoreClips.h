#pragma once
// The short clips the store shows beside its tools, drawn from the game's own models: the
// pickaxe, drill, TNT and multi-block builder as the game builds them for the hand, acting on
// block cubes that wear the theme's tiles, on a patch of grass blocks: the pickaxe breaks a grass
// block, the drill bores through stone, the builder stacks blocks of the theme into a little
// house, and the TNT blows a gap into a row of stone. 96 x 64 pixels, 10 frames a second, three
// seconds each, written as Ogg video into "<name>.bytes" files.

#include <string>

#include "tools/content_gen/BlockCatalog.h"
#include "tools/content_gen/GameModels.h"

namespace content {

class StoreClips {
public:
    static constexpr int Width = 96, Height = 64, FramesPerSecond = 10, Frames = 30;

    // Writes every clip into the folder.
    static bool Write(const std::string& folder, GameModels& models, const BlockCatalog& blocks, std::string& error);
};

}  // namespace content
