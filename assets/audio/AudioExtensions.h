#pragma once
// Game-wide mute and unmute: the listener volume and the background music together.

namespace vg {

struct AudioExtensions {
    // Listener volume 0 and a request to stop the music.
    static void MuteGame();
    // Listener volume 1 and a request to start the music.
    static void UnmuteGame();
};

}  // namespace vg
