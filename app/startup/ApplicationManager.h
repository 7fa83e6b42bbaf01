#pragma once
// Starts the application: created with the first scene, its start routine brings the platform
// services up one frame at a time, opens the game start scene and applies the stored mute
// switches. It forwards exceptions to crash reporting (from any thread), counts a session when
// the application comes back to the foreground (not when it comes back from a full-screen ad)
// and resolves deep links when it regains focus.

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/startup/ExceptionForwarder.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "engine/platform/Screen.h"
#include "services/analytics/AnalyticsLoggerProvider.h"

namespace vg {

class ApplicationManager : public SceneSingleton<ApplicationManager> {
public:
    static constexpr std::string_view kTypeName = "TZGames.ApplicationManager";
    static constexpr int StartupFrameRate = 60;

    // The audio manager sits in a layer above the shell: the start scene installs how the stored
    // mute switches reach it (music, sound effects).
    static std::function<void(bool musicMuted, bool sfxMuted)>& MuteSink();
    // What the service steps need of the layers above before they run (the interface sounds
    // the notification step plays), awaited in step 0; the start-up scene installs it. It ends
    // without throwing.
    static std::function<engine::Routine()>& ServicesPreparation();

    static engine::ScreenOrientation GetScreenOrientation();

    bool CompletedStartupOperation() const { return _completedStartupOperation.load(); }
    // The last start-up step begun (0..7); -1 before the routine starts.
    int StartupStep() const { return _startupStep; }
    bool StartupFinished() const { return _startupFinished; }
    std::string LastStackTrace() const { return _exceptions ? _exceptions->LastStackTrace() : std::string(); }

    void HandleException(const std::string& condition, const std::string& stackTrace, engine::LogType type);

    void OnCreate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    engine::Routine StartupRoutine();
    void AuthenticateIfNeeded();
    void ResolveDeepLink();
    // Places the analytics manager and its provider when the scene has none.
    void EnsureAnalytics();
    // The session counters travel as default parameters of every analytics event.
    void PublishSessionStatistics();

    engine::Ref<AnalyticsLoggerProvider> _analyticsProvider;
    std::shared_ptr<ExceptionForwarder> _exceptions;
    int _logHook = -1;
    std::atomic<bool> _completedStartupOperation{false};
    int _startupStep = -1;
    bool _startupFinished = false;
    // The last pause came while a full-screen ad was on screen.
    bool _pausedForAd = false;
};

}  // namespace vg
