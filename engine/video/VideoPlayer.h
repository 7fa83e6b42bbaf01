#pragma once
// Plays a video clip (or a file at `url`) into a texture. Prepare() starts decoding on a worker
// thread; the notifications (prepared, started, error, loop point) are always called on the main
// thread, from the player's frame step. A clip that cannot be read or decoded ends as an error.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"
#include "engine/video/VideoClip.h"

namespace engine {

class VideoPlayer : public Component {
public:
    // Frames decoded ahead of the one shown.
    static constexpr size_t QueueLength = 4;

    std::shared_ptr<VideoClip> clip;
    std::string url;  // a file path, used when no clip is set
    bool isLooping = false;
    bool playOnAwake = false;

    std::function<void(VideoPlayer&)> prepareCompleted;
    std::function<void(VideoPlayer&)> started;
    std::function<void(VideoPlayer&, const std::string& message)> errorReceived;
    std::function<void(VideoPlayer&)> loopPointReached;  // the last frame shown (each loop)

    ~VideoPlayer() override;

    void Prepare();
    // Starts at once when prepared, else prepares and starts when ready.
    void Play();
    void Pause();
    // Ends decoding and forgets the picture; Prepare or Play begin again from the start.
    void Stop();

    bool IsPrepared() const { return _prepared; }
    bool IsPlaying() const { return _playing; }
    bool HasError() const { return _failed; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    double FrameRate() const { return _fps; }
    // The picture of the current frame; null until prepared.
    std::shared_ptr<Texture2D> Texture() const { return _texture; }
    // Frames shown since Play, over every loop.
    long FramesShown() const { return _framesShown; }
    // Index of the current frame inside the clip.
    long Frame() const { return _frame; }

    // Moves playback on by dt seconds and delivers what the decoder reported. OnFrame calls it
    // with the frame's time.
    void Update(float deltaSeconds);

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    struct Decoded {
        std::vector<Color32> pixels;
        bool last = false;  // the last frame of the clip
    };
    struct Shared {
        std::mutex mutex;
        std::condition_variable wake;
        bool stop = false;
        bool ready = false;
        bool failed = false;
        bool finished = false;  // not looping and every frame handed over
        std::string error;
        int width = 0, height = 0;
        double fps = 0;
        std::deque<Decoded> frames;
    };
    static void Decode(std::shared_ptr<Shared> shared, std::shared_ptr<const std::vector<uint8_t>> bytes,
                       std::string path, bool loop);
    void JoinWorker();
    void Fail(const std::string& message);

    std::shared_ptr<Shared> _shared;
    std::thread _worker;
    std::shared_ptr<Texture2D> _texture;
    bool _preparing = false, _prepared = false, _playing = false, _failed = false, _playWhenReady = false;
    bool _ended = false;
    bool _wrapNext = false;  // the frame shown last ended a pass
    int _width = 0, _height = 0;
    double _fps = 0;
    double _clock = 0;
    long _framesShown = 0, _frame = -1;
};

}  // namespace engine
