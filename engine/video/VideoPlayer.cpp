/*
 * Plays a clip with two threads: a worker decodes frames into a short queue and the main thread
 * takes them out as their time comes. Prepare starts the worker, Decode fills the queue in Shared,
 * and Update, run once per frame, reports readiness or failure, moves due pixels into the texture
 * and calls the handlers. What both threads touch lives in Shared under its mutex; the player's
 * other members belong to the main thread. The worker has to be joined before its thread object is
 * replaced or destroyed, so Prepare, Stop, Fail and the destructor all go through JoinWorker.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Time.h"
#include "engine/video/OggVideoDecoder.h"

namespace engine {

// Destroying a std::thread that is still joinable ends the program, so the worker is joined even
// if OnDestroy never ran.
VideoPlayer::~VideoPlayer() { JoinWorker(); }

void VideoPlayer::OnCreate() {
    if (playOnAwake) Play();
}

void VideoPlayer::OnFrame() { Update(Time::DeltaTime()); }

void VideoPlayer::OnDestroy() { JoinWorker(); }

// Does nothing while preparing or prepared. After a failure it clears the error and tries again,
// whereas Play refuses until Stop or Prepare has cleared it.
void VideoPlayer::Prepare() {
    if (_preparing || _prepared) return;
    JoinWorker();
    _failed = false;
    _ended = false;
    _preparing = true;
    _shared = std::make_shared<Shared>();
    // The worker gets its own references to Shared and to the clip's bytes, and a copy of
    // isLooping as it is now, so it reads no member of the player.
    _worker = std::thread(&VideoPlayer::Decode, _shared, clip ? clip->SharedBytes() : nullptr,
                          clip ? std::string() : url, isLooping);
}

void VideoPlayer::Play() {
    if (_failed) return;
    if (_prepared) {
        if (_ended) {  // played through: from the start again
            // Stop clears _playWhenReady along with the rest, so the flag is set after it; the
            // clip is then decoded again from its first frame.
            Stop();
            _playWhenReady = true;
            Prepare();
            return;
        }
        if (_playing) return;
        _playing = true;
        if (started) started(*this);
        return;
    }
    _playWhenReady = true;
    Prepare();
}

// The worker is left alone: it fills the queue and then sleeps. Pausing during preparation lets
// that go on but cancels the pending start.
void VideoPlayer::Pause() {
    _playing = false;
    _playWhenReady = false;
}

void VideoPlayer::Stop() {
    JoinWorker();
    _shared.reset();
    _texture.reset();
    _preparing = _prepared = _playing = _playWhenReady = _ended = _failed = false;
    _clock = 0;
    _framesShown = 0;
    _frame = -1;
    _wrapNext = false;
}

void VideoPlayer::JoinWorker() {
    if (_shared) {
        // Setting stop under the mutex keeps the worker from missing it between testing its wait
        // condition and falling asleep. The join then blocks until the worker leaves its current
        // step.
        std::lock_guard lock(_shared->mutex);
        _shared->stop = true;
    }
    if (_shared) _shared->wake.notify_all();
    if (_worker.joinable()) _worker.join();
}

void VideoPlayer::Fail(const std::string& message) {
    JoinWorker();
    _failed = true;
    _preparing = _prepared = _playing = _playWhenReady = false;
    if (errorReceived) errorReceived(*this, message);
}

void VideoPlayer::Update(float deltaSeconds) {
    if (!_shared || _failed) return;
    bool nowPrepared = false;
    std::string error;
    bool failed = false;
    {
        // State is only copied out under the lock, since the handlers called below may call Stop,
        // which takes the same mutex.
        std::lock_guard lock(_shared->mutex);
        // A failure is looked at before any frames, so frames still queued at that moment are
        // dropped.
        if (_shared->failed) {
            failed = true;
            error = _shared->error;
        } else if (_preparing && _shared->ready) {
            nowPrepared = true;
            _width = _shared->width;
            _height = _shared->height;
            _fps = _shared->fps;
        }
    }
    if (failed) {
        Fail(error);
        return;
    }
    if (nowPrepared) {
        _preparing = false;
        _prepared = true;
        _texture = std::make_shared<Texture2D>(_width, _height);
        _texture->name = clip ? clip->name : url;
        _clock = 0;
        if (prepareCompleted) prepareCompleted(*this);
        // The handler may have called Stop or Play itself, so both flags are tested again.
        if (_playWhenReady && _prepared && !_playing) {
            _playWhenReady = false;
            Play();
        }
        return;  // the first frame shows with the next step
    }
    if (!_playing || !_prepared) return;

    // _clock: playing time past the moment the next frame is due; the first is due at once.
    const double frameTime = 1.0 / _fps;
    Decoded shown;
    bool any = false, loopPoint = false, starved = false;
    {
        std::lock_guard lock(_shared->mutex);
        // Takes every frame that is due but shows only the last. At 25 fps a frame lasts 0.04:
        // with the clock at 0.06 two frames are taken, leaving -0.02, and the first of them is
        // skipped though FramesShown counts it.
        while (_clock >= 0 && !_shared->frames.empty()) {
            shown = std::move(_shared->frames.front());
            _shared->frames.pop_front();
            any = true;
            _clock -= frameTime;
            ++_framesShown;
            _frame = _wrapNext ? 0 : _frame + 1;
            _wrapNext = shown.last;
            if (shown.last) {  // the next pass waits for the next step
                loopPoint = true;
                break;
            }
        }
        // A frame is due and the decoder has none yet: it fell behind.
        starved = _clock >= 0 && !loopPoint && _shared->frames.empty();
    }
    _clock += deltaSeconds;
    // Waiting for the decoder: its next frame is due the moment it arrives, alone, rather than
    // with the time waited, which would race through the frames it brings.
    if (starved) _clock = std::min(_clock, 0.0);
    if (any) {
        _shared->wake.notify_all();
        _texture->MutablePixels() = std::move(shown.pixels);
        _texture->MarkChanged();
    }
    if (loopPoint) {
        if (!isLooping) {
            _playing = false;
            _ended = true;
        }
        // Called last because the handler may stop or restart the player, which replaces the
        // texture and the shared state used above.
        if (loopPointReached) loopPointReached(*this);
    }
}

void VideoPlayer::Decode(std::shared_ptr<Shared> shared, std::shared_ptr<const std::vector<uint8_t>> bytes,
                         std::string path, bool loop) {
    auto fail = [&](std::string message) {
        std::lock_guard lock(shared->mutex);
        shared->failed = true;
        shared->error = std::move(message);
    };
    if (!bytes) {
        if (path.empty()) return fail("no clip to play");
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) return fail("cannot read the video file " + path);
        // Reading a large file can run out of memory, and an exception leaving a thread's function
        // would end the program, so it becomes an ordinary error.
        try {
            std::ifstream in(path, std::ios::binary);
            if (!in) return fail("cannot read the video file " + path);
            auto data = std::make_shared<std::vector<uint8_t>>(std::istreambuf_iterator<char>(in),
                                                               std::istreambuf_iterator<char>());
            if (in.bad()) return fail("cannot read the video file " + path);
            bytes = std::move(data);
        } catch (const std::exception&) {
            return fail("cannot read the video file " + path);
        }
    }
    OggVideoDecoder decoder;
    std::string error;
    if (!decoder.Open(*bytes, error)) return fail(error);

    // Hands a frame over, waiting while the queue is full; false once the player stops.
    auto push = [&](Decoded frame) {
        std::unique_lock lock(shared->mutex);
        // Update wakes this wait after taking frames, JoinWorker after setting stop.
        shared->wake.wait(lock, [&] { return shared->stop || shared->frames.size() < QueueLength; });
        if (shared->stop) return false;
        shared->frames.push_back(std::move(frame));
        // Ready is set together with the first queued frame, so a prepared player has a picture
        // waiting.
        if (!shared->ready) {
            shared->ready = true;
            shared->width = decoder.Width();
            shared->height = decoder.Height();
            shared->fps = decoder.FramesPerSecond();
        }
        return true;
    };
    // One frame is held back so the last of each pass can be marked.
    Decoded held;
    bool holding = false;
    for (;;) {
        {
            std::lock_guard lock(shared->mutex);
            if (shared->stop) return;
        }
        std::vector<Color32> pixels;
        auto result = decoder.Next(pixels, error);
        if (result == OggVideoDecoder::Result::Error) return fail(error);
        if (result == OggVideoDecoder::Result::Frame) {
            // With frames A, B and C, A is queued when B arrives, B when C arrives, and C at the
            // end of the pass, marked last. A clip of one frame marks that frame.
            if (holding && !push(std::move(held))) return;
            held = Decoded{std::move(pixels), false};
            holding = true;
            continue;
        }
        // The end of one pass.
        if (!holding) return fail("the clip holds no frames");
        held.last = true;
        holding = false;
        if (!push(std::move(held))) return;
        if (!loop) {
            std::lock_guard lock(shared->mutex);
            shared->finished = true;
            return;
        }
        if (!decoder.Rewind(error)) return fail(error);
    }
}

}  // namespace engine
