#pragma once
// A panel that shows a looping video clip, or a still picture when there is no clip: Setup
// hands it both; the video image appears once the clip is prepared and playing, and a clip that
// fails leaves the video image hidden and calls the failure callback.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"

namespace vg {

class VideoController : public engine::Component {
public:
    // The last platform level that cannot play video.
    static constexpr int JellyBean = 16;

    engine::Image* _placeholder = nullptr;
    engine::RawImage* _rawImage = nullptr;
    engine::VideoPlayer* _videoPlayer = nullptr;
    std::function<void()> _onVideoFailure;
    std::function<void()> _onVideoSuccess;

    // The device's platform level (the Android SDK level), fed by the shell's services from the
    // device information; unset or negative (not reported, as on desktops) plays video.
    static std::function<int()>& PlatformLevel() {
        static std::function<int()> level;
        return level;
    }

    void Setup(std::shared_ptr<engine::VideoClip> videoClip, std::shared_ptr<engine::Sprite> placeholder,
               std::function<void()> onSuccess, std::function<void()> onFailure);

private:
    void OnPrepared(engine::VideoPlayer& player);
    void OnError(engine::VideoPlayer& player, const std::string& message);
    void ShowVideo(bool shown);
};

}  // namespace vg
