/*
 * Drives a VideoPlayer through a stepped Runtime and checks the notifications, counters and
 * texture that come out. A Recorder hooked to the player's callbacks logs each notification with
 * its thread, and RunUntil steps the runtime until a condition on that log or on the player holds.
 * Readable clips come from MakeClip, so the expected frame count and colours are those of
 * FrameColours. Callbacks are attached before Play or Prepare, so that no early notification is
 * lost.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/video/VideoPlayer.h"
#include "tests/engine/video/VideoTestClips.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using videotest::FrameColours;
using videotest::MakeClip;
using videotest::Near;

namespace {

// What a player told, with the thread each notification came on.
struct Recorder {
    // Grows in step with threads: entry i of both lists belongs to the same notification, because
    // Note appends to both.
    std::vector<std::string> events;
    std::vector<std::thread::id> threads;
    std::string error;

    // The callbacks capture this recorder's address, so it must stay where it is while the player
    // can still notify.
    void Attach(VideoPlayer& p) {
        p.prepareCompleted = [this](VideoPlayer&) { Note("prepared"); };
        p.started = [this](VideoPlayer&) { Note("started"); };
        p.loopPointReached = [this](VideoPlayer&) { Note("loop"); };
        p.errorReceived = [this](VideoPlayer&, const std::string& message) {
            error = message;
            Note("error");
        };
    }
    // No lock guards the lists. Notifications are expected on the thread that steps the runtime,
    // and the tests compare the stored ids to prove it.
    void Note(const std::string& e) {
        events.push_back(e);
        threads.push_back(std::this_thread::get_id());
    }
    int Count(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
};

// Runs frames of 0.1 s (one frame of a 10 fps clip each) until done holds, giving the decoding
// thread a moment between frames; bounded by a frame count, not by a time.
bool RunUntil(Runtime& rt, const std::function<bool()>& done, int frames = 20000) {
    // The condition is looked at before each step, so one that already holds costs no step, and
    // the loop stops right after the step that made it true. The sleeps alone allow the decoder at
    // least 10 s over the default 20000 frames, and 0.2 s over 400.
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        rt.Step(0.1f);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    // The loop's last step has not been looked at yet, hence one more check.
    return done();
}

struct PlayerFixture : ::testing::Test {
    Runtime rt;
    VideoPlayer* player = nullptr;
    Recorder rec;

    // A null clip is allowed: the caller then sets the url before playing.
    void Make(std::shared_ptr<VideoClip> clip, bool loop) {
        Entity* e = Entity::Create("video");
        // The scope lasts to the end of Make, so the clip, the loop flag and the recorder are in
        // place before it closes.
        Runtime::BuildScope scope(rt);
        player = e->AddComponent<VideoPlayer>();
        player->clip = std::move(clip);
        player->isLooping = loop;
        rec.Attach(*player);
    }
};

using VideoPlayerTest = PlayerFixture;

TEST_F(VideoPlayerTest, LoopsThroughTheClipAndReportsOnTheMainThread) {
    Make(std::make_shared<VideoClip>("halves", MakeClip(40, 24)), true);
    player->Play();
    const int n = static_cast<int>(FrameColours().size());
    // Stopping on an error as well lets the next check print the player's message, instead of
    // running through all the frames first.
    ASSERT_TRUE(RunUntil(rt, [&] { return rec.Count("loop") >= 2 || rec.Count("error") > 0; })) << "never looped";
    EXPECT_EQ(rec.Count("error"), 0) << rec.error;
    // Prepared, then started, then the loop point once per pass: two passes are 2n frames.
    ASSERT_GE(rec.events.size(), 4u);
    EXPECT_EQ(rec.events[0], "prepared");
    EXPECT_EQ(rec.events[1], "started");
    // Exact equality works because RunUntil stops in the very step that raised the second loop
    // point: with 5 colours, 10 frames have been shown and the current index is 4.
    EXPECT_EQ(player->FramesShown(), 2 * n);
    EXPECT_EQ(player->Frame(), n - 1);
    EXPECT_TRUE(player->IsPlaying());
    for (auto id : rec.threads) EXPECT_EQ(id, std::this_thread::get_id());
    ASSERT_TRUE(player->Texture());
    EXPECT_EQ(player->Texture()->Width(), 40);
    EXPECT_EQ(player->Texture()->Height(), 24);
    EXPECT_EQ(player->Width(), 40);
    // The last frame of the clip is on the texture, upright (row 0 at the bottom).
    EXPECT_TRUE(Near(player->Texture()->GetPixel(3, 0), FrameColours()[n - 1].bottom));
    // Row 23 is the topmost of 24, so it carries the upper half's colour. Near allows each channel
    // to be 28 off, since coding does not keep colours exactly.
    EXPECT_TRUE(Near(player->Texture()->GetPixel(3, 23), FrameColours()[n - 1].top));

    // It keeps going into a third pass, from the first frame.
    ASSERT_TRUE(RunUntil(rt, [&] { return player->FramesShown() > 2 * n; }));
    // FramesShown counts on across passes and is 11 here, while Frame starts again at 0.
    EXPECT_EQ(player->Frame(), 0);
    EXPECT_TRUE(Near(player->Texture()->GetPixel(3, 0), FrameColours()[0].bottom));
}

TEST_F(VideoPlayerTest, WithoutLoopingPlaysOnceAndStops) {
    Make(std::make_shared<VideoClip>("once", MakeClip(32, 16)), false);
    // Preparing alone must neither start playback nor show a frame. Play then uses what was
    // prepared: the event list below still holds a single "prepared".
    player->Prepare();
    ASSERT_TRUE(RunUntil(rt, [&] { return player->IsPrepared() || player->HasError(); }));
    EXPECT_EQ(rec.events, std::vector<std::string>{"prepared"});
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->FramesShown(), 0);
    player->Play();
    ASSERT_TRUE(RunUntil(rt, [&] { return rec.Count("loop") == 1; }));
    // Twenty steps are 2 s, time for four more passes of this half-second clip, so an unwanted
    // second pass would show in the counts.
    for (int i = 0; i < 20; ++i) rt.Step(0.1f);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"prepared", "started", "loop"}));
    EXPECT_EQ(player->FramesShown(), static_cast<long>(FrameColours().size()));
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(VideoPlayerTest, PausedPlayerHoldsItsFrame) {
    Make(std::make_shared<VideoClip>("pause", MakeClip(32, 16)), true);
    player->Play();
    ASSERT_TRUE(RunUntil(rt, [&] { return player->FramesShown() >= 2; }));
    player->Pause();
    const long shown = player->FramesShown();
    // At 10 fps these 3 s would bring 30 new frames if the pause did not hold.
    for (int i = 0; i < 30; ++i) rt.Step(0.1f);
    EXPECT_EQ(player->FramesShown(), shown);
    player->Play();
    // Checked before any further step, so resuming has to raise "started" within Play itself.
    EXPECT_EQ(rec.Count("started"), 2);
    ASSERT_TRUE(RunUntil(rt, [&] { return player->FramesShown() > shown; }));
}

TEST_F(VideoPlayerTest, UnreadableOrBrokenClipsEndAsErrors) {
    vgtest::TempFolder dir;
    const std::string folder = dir.Path();
    std::filesystem::create_directories(folder + "/a-folder");
    auto good = MakeClip(32, 16);
    std::vector<uint8_t> headersOnly(good.begin(), good.begin() + 60);
    const struct {
        const char* name;
        std::shared_ptr<VideoClip> clip;
        std::string url;
    } cases[] = {
        {"missing file", nullptr, folder + "/nothing.ogv"},
        {"a folder", nullptr, folder + "/a-folder"},
        {"nothing set", nullptr, ""},
        {"empty clip", std::make_shared<VideoClip>("empty", std::vector<uint8_t>{}), ""},
        {"text", std::make_shared<VideoClip>("text", std::vector<uint8_t>(200, 'x')), ""},
        {"headers cut off", std::make_shared<VideoClip>("cut", headersOnly), ""},
    };
    for (const auto& c : cases) {
        Runtime local;
        Entity* e = Entity::Create("broken");
        auto* p = e->AddComponent<VideoPlayer>();
        Recorder r;
        r.Attach(*p);
        p->clip = c.clip;
        p->url = c.url;
        // With looping on, a player that retried a broken clip would report again. The five steps
        // after the error give it the chance, and the exact event list also rules out a "prepared"
        // before the error.
        p->isLooping = true;
        p->Play();
        ASSERT_TRUE(RunUntil(local, [&] { return r.Count("error") > 0; }, 4000)) << c.name;
        for (int i = 0; i < 5; ++i) local.Step(0.1f);
        EXPECT_EQ(r.events, std::vector<std::string>{"error"}) << c.name;
        EXPECT_FALSE(r.error.empty()) << c.name;
        for (auto id : r.threads) EXPECT_EQ(id, std::this_thread::get_id()) << c.name;
        EXPECT_TRUE(p->HasError()) << c.name;
        EXPECT_FALSE(p->IsPlaying()) << c.name;
    }
}

TEST_F(VideoPlayerTest, PlaysAClipFromAFile) {
    vgtest::TempFolder dir;
    const std::string path = dir.Path() + "/clip.ogv";
    auto bytes = MakeClip(32, 16);
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the player opens it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
    Make(nullptr, false);
    player->url = path;
    player->Play();
    ASSERT_TRUE(RunUntil(rt, [&] { return rec.Count("loop") == 1 || player->HasError(); }));
    EXPECT_EQ(rec.events, (std::vector<std::string>{"prepared", "started", "loop"})) << rec.error;
    EXPECT_EQ(player->Texture()->name, path);
}

// Damaged clips through the whole player, decoding thread and all: each ends in an error or
// plays; none crashes, and stopping mid-way (the entity destroyed) joins the thread.
TEST_F(VideoPlayerTest, DamagedClipsPlayOrFailWithoutFault) {
    const auto good = videotest::MakeBusyClip(48, 32, 12);
    for (int round = 0; round < 24; ++round) {
        std::vector<uint8_t> bytes = good;
        // Spread over the file, the later rounds hitting only the frames' half.
        const size_t from = round < 8 ? 0 : bytes.size() / 2;
        // Positions depend only on round, f and the clip's size, so a failing round can be
        // repeated. Round 0 with f = 0, for example, hits byte 0, the very start of the file.
        for (size_t f = 0; f < 6; ++f)
            bytes[from + (static_cast<size_t>(round) * 7919u + f * 104729u) % (bytes.size() - from)] ^= 0xa5;
        Runtime local;
        Entity* e = Entity::Create("damaged");
        auto* p = e->AddComponent<VideoPlayer>();
        Recorder r;
        r.Attach(*p);
        p->clip = std::make_shared<VideoClip>("damaged", bytes);
        p->isLooping = true;
        p->Play();
        // The result is left unchecked on purpose: a damaged clip may neither fail nor loop twice
        // within 400 frames.
        RunUntil(local, [&] { return r.Count("error") > 0 || r.Count("loop") >= 2; }, 400);
        EXPECT_LE(r.Count("error"), 1);
        // Even rounds destroy the entity at whatever point playback has reached; odd rounds leave
        // the player to the end of the Runtime.
        if (round % 2 == 0) local.Destroy(e);
        local.Step(0.1f);
    }
}

TEST_F(VideoPlayerTest, StopAndPlayAgainStartsFromTheFirstFrame) {
    Make(std::make_shared<VideoClip>("again", MakeClip(32, 16)), true);
    player->Play();
    ASSERT_TRUE(RunUntil(rt, [&] { return player->FramesShown() >= 3; }));
    player->Stop();
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_EQ(player->Texture(), nullptr);
    player->Play();
    // This wait relies on Stop having reset FramesShown: with the old count of 3 or more it would
    // return without a single step, and the second "prepared" would be missing below.
    ASSERT_TRUE(RunUntil(rt, [&] { return player->FramesShown() >= 1; }));
    EXPECT_EQ(player->Frame(), 0);
    EXPECT_EQ(rec.Count("prepared"), 2);
}

}  // namespace
