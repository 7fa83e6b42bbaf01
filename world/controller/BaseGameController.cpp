/*
 * Keeps three analytics strings and one event controller built from them. InitBaseGame sets both
 * up; pausing and destruction log through the controller, and resuming replaces it with a new one
 * made from the same strings.
 */
#include "world/controller/BaseGameController.h"

#include "assets/audio/AudioManager.h"

namespace vg {

void BaseGameController::InitBaseGame(std::string gameName, std::string packName, std::string origin) {
    _analyticsName = std::move(gameName);
    _analyticsPack = std::move(packName);
    _analyticsOrigin = std::move(origin);
    _playGameEventController =
        std::make_unique<PlayGameEventController>(_analyticsName, _analyticsPack, _analyticsOrigin);
}

void BaseGameController::OnApplicationPause(bool pause) {
    if (pause)
        LogPlayed();
    else
        RestartAnalytics();
}

void BaseGameController::OnDestroy() {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->StopBackgroundMusic();
        audio->StopAllSounds();
        audio->Cleanup();
    }
    LogPlayed();
}

// Until InitBaseGame has run there is no controller, so a pause or destruction before that logs
// nothing.
void BaseGameController::LogPlayed() {
    if (_playGameEventController) _playGameEventController->LogEvent();
}

void BaseGameController::RestartAnalytics() {
    _playGameEventController =
        std::make_unique<PlayGameEventController>(_analyticsName, _analyticsPack, _analyticsOrigin);
}

}  // namespace vg
