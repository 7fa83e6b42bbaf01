#include "engine/storage/GameSettings.h"

#include "engine/storage/Settings.h"

namespace vg {

bool GameSettings::IsMusicMuted() {
    return engine::Settings::GetInt(MusicMutedKey, 0) == 1;
}

void GameSettings::SetIsMusicMuted(bool muted) {
    engine::Settings::SetInt(MusicMutedKey, muted ? 1 : 0);
    engine::Settings::Save();
}

bool GameSettings::IsSfxMuted() {
    return engine::Settings::GetInt(SfxMutedKey, 0) == 1;
}

void GameSettings::SetIsSfxMuted(bool muted) {
    engine::Settings::SetInt(SfxMutedKey, muted ? 1 : 0);
    engine::Settings::Save();
}

}  // namespace vg
