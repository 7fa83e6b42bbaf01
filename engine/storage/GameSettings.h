#pragma once
// The two stored mute switches. Every write is saved at once.

namespace vg {

class GameSettings {
public:
    static constexpr const char* MusicMutedKey = "DontShowReviewPopup";
    static constexpr const char* SfxMutedKey = "DaysUntilShow";

    static bool IsMusicMuted();
    static void SetIsMusicMuted(bool muted);
    static bool IsSfxMuted();
    static void SetIsSfxMuted(bool muted);
};

}  // namespace vg
