#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {

void PutLe(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A 16-bit PCM WAV of the given samples.
std::vector<uint8_t> MakeWav(const std::vector<int16_t>& samples, int channels, int rate) {
    std::vector<uint8_t> w;
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) w.push_back(static_cast<uint8_t>(t[i]));
    };
    uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    tag("RIFF");
    PutLe(w, 36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    PutLe(w, 16, 4);
    PutLe(w, 1, 2);
    PutLe(w, static_cast<uint32_t>(channels), 2);
    PutLe(w, static_cast<uint32_t>(rate), 4);
    PutLe(w, static_cast<uint32_t>(rate * channels * 2), 4);
    PutLe(w, static_cast<uint32_t>(channels * 2), 2);
    PutLe(w, 16, 2);
    tag("data");
    PutLe(w, dataBytes, 4);
    for (int16_t s : samples) PutLe(w, static_cast<uint16_t>(s), 2);
    return w;
}

std::shared_ptr<AudioClip> ConstantClip(float seconds, float value = 0.5f, int rate = 1000) {
    std::vector<float> samples(static_cast<size_t>(seconds * rate), value);
    return std::make_shared<AudioClip>("tone", samples, 1, rate);
}

class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override { AudioMixer::Instance().SetListenerVolume(1); }
    void TearDown() override { AudioMixer::Instance().SetListenerVolume(1); }
    Runtime rt;
    AudioSource* source = Entity::Create("speaker")->AddComponent<AudioSource>();
};

}  // namespace

TEST(AudioClipTest, DecodesPcmWav) {
    auto clip = AudioClip::FromWav("beep", MakeWav({0, 16384, -16384, 32767}, 2, 8000));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frequency(), 8000);
    EXPECT_EQ(clip->FrameCount(), 2u);
    EXPECT_FLOAT_EQ(clip->Samples()[1], 0.5f);
    EXPECT_FLOAT_EQ(clip->Samples()[2], -0.5f);
}

TEST(AudioClipTest, RefusesDataItCannotRead) {
    auto wav = MakeWav({1, 2, 3, 4}, 1, 8000);
    std::vector<uint8_t> truncated(wav.begin(), wav.end() - 4);  // data chunk claims more than there is
    const std::vector<std::vector<uint8_t>> bad = {
        {}, {'R', 'I', 'F', 'F'}, truncated, {'O', 'g', 'g', 'S', 0, 0, 0, 0}};
    for (auto& bytes : bad) EXPECT_EQ(AudioClip::FromBytes("bad", bytes), nullptr);
}

TEST_F(AudioFixture, PlaysForTheClipsLengthThenStops) {
    source->SetClip(ConstantClip(1.0f));
    source->Play();
    AudioMixer::Instance().Advance(0.6);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.6f, 1e-3);
    AudioMixer::Instance().Advance(0.5);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioFixture, LoopAndPitch) {
    source->SetClip(ConstantClip(1.0f));
    source->SetLoop(true);
    source->Play();
    AudioMixer::Instance().Advance(2.5);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.5f, 1e-3);

    source->SetLoop(false);
    source->SetPitch(2.0f);
    source->Play();
    AudioMixer::Instance().Advance(0.55);
    EXPECT_FALSE(source->IsPlaying()) << "double pitch plays a 1 s clip in half a second";
}

TEST_F(AudioFixture, MixAppliesVolumeMuteAndListener) {
    source->SetClip(ConstantClip(1.0f, 0.5f, AudioMixer::Instance().OutputFrequency()));
    source->SetVolume(0.5f);
    source->Play();
    float out[8];
    AudioMixer::Instance().Mix(out, 4);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(out[1], 0.25f) << "mono is played on both sides";

    AudioListener::SetVolume(0.5f);
    AudioMixer::Instance().Mix(out, 4);
    EXPECT_FLOAT_EQ(out[0], 0.125f);

    source->SetMute(true);
    AudioMixer::Instance().Mix(out, 4);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    EXPECT_TRUE(source->IsPlaying()) << "a muted source keeps playing";
}

TEST_F(AudioFixture, WithoutADeviceTheFrameAdvancesPlayback) {
    AudioMixer::Instance().Install(rt);
    source->SetClip(ConstantClip(0.1f));
    source->Play();
    for (int i = 0; i < 5; ++i) rt.Step(0.05f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioFixture, PlayWithoutClipAndDisableStop) {
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    source->SetClip(ConstantClip(1.0f));
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioDeviceTest, DummyDriverOpens) {
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_TRUE(AudioMixer::Instance().OpenDevice());
    EXPECT_TRUE(AudioMixer::Instance().HasDevice());
    AudioMixer::Instance().CloseDevice();
    EXPECT_FALSE(AudioMixer::Instance().HasDevice());
}
