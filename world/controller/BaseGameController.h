#pragma once
// Base of the game scenes' controllers: keeps the "game played" analytics of a session, logged
// when the application pauses or the scene ends, restarted when it resumes.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "services/events/AnalyticsController.h"

namespace vg {

class BaseGameController : public engine::Component {
public:
    void InitBaseGame(std::string gameName, std::string packName, std::string origin);

    void OnApplicationPause(bool pause) override;
    // Stops the music and every sound and cleans up the audio manager, then logs the session.
    void OnDestroy() override;

    virtual void OnBack() {}
    virtual void LogPlayed();
    virtual void RestartAnalytics();

protected:
    std::string _analyticsName;
    std::string _analyticsPack;
    std::string _analyticsOrigin;
    std::unique_ptr<PlayGameEventController> _playGameEventController;
};

}  // namespace vg
