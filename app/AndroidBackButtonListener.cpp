/*
 * Turns each release of Escape into a bus message, then logs it and takes the lock if the active
 * scene is listed as enabled.
 */
#include "app/AndroidBackButtonListener.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/AndroidBackButtonClickedMessage.h"

namespace vg {

void AndroidBackButtonListener::OnFrame() {
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    // Sent before the scene and lock checks, so neither a missing scene nor a held lock stops it.
    MessageBroadcaster::Instance().BroadcastMessage(AndroidBackButtonClickedMessage{});

    engine::Scene* active = engine::Runtime::Get().ActiveScene();
    if (!active) return;
    auto it = std::find_if(scenes.begin(), scenes.end(), [&](const BackButtonAvailableInSceneData& s) {
        return s.sceneName == active->Name();
    });
    if (it != scenes.end() && it->enabled && !_backButtonLock) {
        _backButtonLock = true;
        engine::Log::Debug("Android Back Button listener executing");
    }
}

}  // namespace vg
