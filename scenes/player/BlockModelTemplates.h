#pragma once
// The block model templates the content's furniture kinds name, drawn from plain boxes: the
// door that swings open, the other doors, the radio, the TV set, the furniture and the lamp's glow.

#include <string>

namespace engine {
class Runtime;
}

namespace vg {

struct BlockModelTemplates {
    static constexpr const char* Radio = "Radio";
    static constexpr const char* TV = "TV";
    // The glow round the lamp block.
    static constexpr const char* LampGlow = "LampGlow";
    // The radio's track, and the interface sound its and the TV's buttons click with.
    static constexpr const char* RadioTrackAsset = "Music_Menu.wav";
    static constexpr const char* SoundsBundle = "windows";
    static constexpr const char* ButtonSound = "Click";

    static void Register(engine::Runtime& runtime);
};

}  // namespace vg
