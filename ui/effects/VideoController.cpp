#include "ui/effects/VideoController.h"

#include "engine/core/ActionExtensions.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"

namespace vg {

void VideoController::ShowVideo(bool shown) {
    if (_rawImage) _rawImage->GetEntity().SetActive(shown);
}

void VideoController::Setup(std::shared_ptr<engine::VideoClip> videoClip, std::shared_ptr<engine::Sprite> placeholder,
                            std::function<void()> onSuccess, std::function<void()> onFailure) {
    if (_placeholder) {
        _placeholder->sprite = std::move(placeholder);
        _placeholder->GetEntity().SetActive(videoClip == nullptr);
    }
    _onVideoSuccess = std::move(onSuccess);
    _onVideoFailure = std::move(onFailure);
    if (_videoPlayer) {
        _videoPlayer->Stop();
        _videoPlayer->clip = videoClip;
    }
    if (!videoClip) {
        ShowVideo(false);
        return;
    }
    ShowVideo(true);
    const int level = PlatformLevel() ? PlatformLevel()() : -1;
    if ((level >= 0 && level <= JellyBean) || !_videoPlayer) {
        ActionExtensions::Fire(_onVideoFailure);
        return;
    }
    _videoPlayer->errorReceived = [this](engine::VideoPlayer& p, const std::string& message) { OnError(p, message); };
    _videoPlayer->started = [](engine::VideoPlayer&) {};
    _videoPlayer->prepareCompleted = [this](engine::VideoPlayer& p) { OnPrepared(p); };
    _videoPlayer->isLooping = true;
    _videoPlayer->Prepare();
}

void VideoController::OnPrepared(engine::VideoPlayer& player) {
    ShowVideo(true);
    if (_rawImage) _rawImage->texture = player.Texture();
    player.Play();
    ActionExtensions::Fire(_onVideoSuccess);
}

void VideoController::OnError(engine::VideoPlayer&, const std::string& message) {
    engine::Log::Error("Video: " + message);
    ShowVideo(false);
    ActionExtensions::Fire(_onVideoFailure);
}

}  // namespace vg
