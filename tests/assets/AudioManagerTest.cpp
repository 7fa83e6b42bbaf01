/*
 * Plays generated clips through AudioManager, SoundManager and the sound components, stepping a
 * Runtime by fixed frames in place of real time. Calls such as Play act at once, while fades, end
 * callbacks and state requests advance only when a frame is stepped, so many tests check before
 * and after Step. The base fixture wires settings, mixer, listener, manager and one sound
 * collection in that order. The SoundManager fixture adds its channels on top of this.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/audio/AudioDataCollection.h"
#include "assets/audio/AudioExtensions.h"
#include "assets/audio/AudioManager.h"
#include "assets/audio/PlaySound.h"
#include "assets/audio/SoundManager.h"
#include "assets/audio/UiSoundComponents.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/storage/GameSettings.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "vocabulary/bus/MessageBroadcaster.h"

using namespace vg;
using engine::AudioClip;

namespace {

// A mono clip at 1000 samples a second, so the sample count is the length in milliseconds: 0.1 s
// gives 100 samples. The constant level means the content never falls silent before the end.
std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
    std::vector<float> samples(static_cast<size_t>(seconds * 1000), 0.25f);
    return std::make_shared<AudioClip>(name, samples, 1, 1000);
}

// One step is a sixtieth of a second, so 30 frames are half a second and a 10 second clip outlasts
// every loop here.
constexpr float kFrame = 1.0f / 60.0f;

class AudioManagerTest : public ::testing::Test {
protected:
    AudioManagerTest() {
        const char* tmp = std::getenv("VG_TEST_TMP");
        auto dir = std::filesystem::path(tmp ? tmp : "/tmp") / "audio-manager";
        // Settings are kept on disk, so the folder is wiped first; otherwise a mute flag stored by
        // an earlier run could silence this one.
        std::filesystem::remove_all(dir);
        engine::Settings::UseFolder(dir.string());
        // The mixer is tied to this test's runtime before any source exists, so that stepping rt
        // moves playback forward.
        engine::AudioMixer::Instance().Install(rt);
        auto* root = engine::Entity::Create("Audio");
        root->AddComponent<engine::AudioListener>();
        manager = root->AddComponent<AudioManager>();
        // The name carries the suffix of a copied entity on purpose: a later test expects it to be
        // stripped to "Sounds".
        auto* collection = engine::Entity::Create("Sounds(Clone)")->AddComponent<AudioDataCollection>();
        collection->Sounds = {{"Click", Clip("click", 0.1f), 0.8f}, {"Long", Clip("long", 10), 1}};
        // Fields are set after creation here, so index and register again as a builder would.
        collection->OnCreate();
        collection->OnEnable();
        this->collection = collection;
    }
    ~AudioManagerTest() override { engine::Settings::UseFolder(""); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Step(kFrame);
    }

    // Declared first, so it is built before the constructor body creates entities. The two
    // pointers below are borrowed from components on those entities.
    engine::Runtime rt;
    AudioManager* manager;
    AudioDataCollection* collection;
};

}  // namespace

TEST_F(AudioManagerTest, PlaysByIdWithTheEntrysVolume) {
    // The third argument is the pitch. The volume is not passed and has to come from the entry,
    // 0.8 for "Click".
    engine::AudioSource* s = manager->Play("Click", false, 1.5f);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_FLOAT_EQ(s->Volume(), 0.8f);
    EXPECT_FLOAT_EQ(s->Pitch(), 1.5f);
    EXPECT_TRUE(manager->SoundPlaying("Click"));
    EXPECT_EQ(collection->GetEntity().GetName(), "Sounds") << "the copy suffix is stripped";
}

TEST_F(AudioManagerTest, FullPoolAndUnknownIdsGiveNone) {
    std::vector<std::string> lines;
    // The hook writes into a local vector by reference, so it must be removed before that vector
    // goes away.
    int hook = engine::Log::AddHook(
        [&](const std::string& c, const std::string&, engine::LogType) { lines.push_back(c); });
    EXPECT_EQ(manager->Play("Nope", false, 1), nullptr);
    engine::Log::RemoveHook(hook);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Audio error. Clip not found: Nope"), lines.end());

    // Uses the 10 second clip and steps no frame, so no source can become free again and the next
    // request finds the pool full.
    for (int i = 0; i < AudioManager::AudioPoolSize; ++i) ASSERT_NE(manager->Play("Long", false, 1), nullptr);
    EXPECT_EQ(manager->Play("Click", false, 1), nullptr);
    EXPECT_FALSE(manager->SoundPlaying("Click")) << "a refused play is not recorded";
}

// "Click" lasts 0.1 s, about six frames, well inside the limit of 20. The loop notes the first
// frame in which the source is silent and stops once the callback has run; the two frames may
// differ by one at most.
TEST_F(AudioManagerTest, EndCallbackFiresOnceInTheFrameAfterTheSoundEnds) {
    std::vector<std::string> ended;
    long endedAtFrame = -1;
    manager->Play(
        "Click",
        [&](const std::string& id) {
            ended.push_back(id);
            endedAtFrame = engine::Time::FrameCount();
        },
        false);
    engine::AudioSource* s = manager->PoolSources().front();
    long stoppedAt = -1;
    for (int i = 0; i < 20 && ended.empty(); ++i) {
        rt.Step(kFrame);
        if (stoppedAt < 0 && !s->IsPlaying()) stoppedAt = engine::Time::FrameCount();
    }
    // Further frames after the callback would reveal a second call, which would make the vector
    // longer than one.
    Frames(5);
    ASSERT_EQ(ended, std::vector<std::string>{"Click"});
    EXPECT_GT(stoppedAt, 0);
    EXPECT_LE(endedAtFrame - stoppedAt, 1);
    EXPECT_FALSE(manager->SoundPlaying("Click"));
}

TEST_F(AudioManagerTest, SfxMuteCoversThePoolButNotDynamicSources) {
    // The mute is a property of the pool sources and not of one sound, so it holds for plays
    // started afterwards. A dynamic source lies outside the pool and stays audible.
    manager->SetSfxMute(true);
    EXPECT_TRUE(manager->Play("Click", false, 1)->Mute());
    EXPECT_TRUE(manager->Play("Long", false, 1)->Mute()) << "later plays on muted sources stay muted";
    EXPECT_FALSE(manager->PlayWithDynamicAudioSource("Click")->Mute());
    manager->SetMusicMute(true);
    EXPECT_TRUE(manager->BackgroundAudioSource()->Mute());
}

TEST_F(AudioManagerTest, MusicChangeFadesOutThenIn) {
    auto first = Clip("first", 30), second = Clip("second", 30);
    manager->PlayBackgroundMusic(first);
    EXPECT_EQ(manager->State(), BgmState::FadeIn);
    // Half a second is enough for the fade in to reach the music level of 0.5. By then the waiting
    // track has become the current one, so the next track is null.
    Frames(30);
    auto* music = manager->BackgroundAudioSource();
    EXPECT_EQ(music->Clip(), first);
    EXPECT_FLOAT_EQ(music->Volume(), 0.5f);
    EXPECT_EQ(manager->NextBackgroundMusic(), nullptr);

    manager->PlayBackgroundMusic(second);
    EXPECT_EQ(manager->State(), BgmState::FadeOut);
    // One fade step: 0.5 - 0.03 = 0.47.
    rt.Step(kFrame);
    EXPECT_NEAR(music->Volume(), 0.47f, 1e-4) << "0.03 per frame";
    manager->PlayBackgroundMusic(second);
    EXPECT_EQ(manager->State(), BgmState::FadeOut) << "the track already coming changes nothing";
    // At 0.03 a frame, 0.5 needs 17 frames to reach zero, which leaves the rest of the 40 for the
    // swap and the fade in of the second track.
    Frames(40);
    EXPECT_EQ(music->Clip(), second);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->Volume(), 0.5f);
}

TEST_F(AudioManagerTest, SameTrackRestartsOnlyWhenSilentOrStopped) {
    auto track = Clip("track", 30);
    manager->PlayBackgroundMusic(track);
    Frames(30);
    auto* music = manager->BackgroundAudioSource();
    manager->PlayBackgroundMusic(track);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->Volume(), 0.5f) << "a playing, audible track is left alone";

    // Stops the source behind the manager's back. The repeated request must look at whether the
    // source really plays, not just compare the track, or the music would stay off.
    music->Stop();
    manager->PlayBackgroundMusic(track);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_LE(music->Volume(), 0.011f) << "a stopped track restarts from silence and fades in";
    Frames(120);
    EXPECT_FLOAT_EQ(music->Volume(), 0.5f);
}

TEST_F(AudioManagerTest, BackgroundMusicStateIsCarriedOutNextFrame) {
    // Registers the scene's track, which the call without an argument then plays.
    manager->RegisterAudioDataCollectionBgm(Clip("scene", 30));
    manager->PlayBackgroundMusic();
    Frames(30);
    // A static call that only leaves a request. The music still plays right after it and stops
    // when the next frame handles the request.
    AudioManager::SetBackgroundMusicState(false);
    EXPECT_TRUE(manager->IsBackgroundMusicPlaying());
    rt.Step(kFrame);
    EXPECT_FALSE(manager->IsBackgroundMusicPlaying());
}

TEST_F(AudioManagerTest, StopWithFadeOutLowersThenStops) {
    auto* s = manager->Play("Long", false, 1);
    // StopWithFadeOut is a routine and does nothing until it is started and stepped. Its 0.5 s are
    // 30 frames: after 10 the volume is partly down, and after 50 in all the source has stopped.
    manager->StartRoutine(manager->StopWithFadeOut("Long", 0.5f));
    Frames(10);
    EXPECT_LT(s->Volume(), 1.0f);
    EXPECT_TRUE(s->IsPlaying());
    Frames(40);
    EXPECT_FALSE(s->IsPlaying());
}

namespace {

// Keeps the whole AudioManager setup, since the base constructor runs first, and adds the effect
// channels on an entity of their own.
class SoundManagerTest : public AudioManagerTest {
protected:
    SoundManagerTest() { sounds = engine::Entity::Create("SFX")->AddComponent<SoundManager>(); }
    SoundManager* sounds;
};

}  // namespace

TEST_F(SoundManagerTest, SixthEffectReplacesTheOldestChannel) {
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (int i = 0; i < 6; ++i) clips.push_back(Clip("fx" + std::to_string(i), 10));
    std::vector<engine::AudioSource*> used;
    for (int i = 0; i < 5; ++i) {
        used.push_back(sounds->PlaySoundEffect(clips[static_cast<size_t>(i)], 1));
        // A frame passes between plays so the channels start at different times and used[0] is
        // clearly the oldest. The 10 second clips keep all five busy, so the sixth effect has to
        // take one over.
        rt.Step(kFrame);
    }
    engine::AudioSource* sixth = sounds->PlaySoundEffect(clips[5], 0.5f);
    EXPECT_EQ(sixth, used[0]);
    EXPECT_EQ(sixth->Clip(), clips[5]);
    EXPECT_FLOAT_EQ(sixth->Volume(), 0.5f);
}

TEST_F(SoundManagerTest, MuteThroughTheBusStopsAndRefuses) {
    auto clip = Clip("fx", 10);
    auto* channel = sounds->PlaySoundEffect(clip, 1);
    // The setting is changed before the message is sent, because the message carries a getter that
    // reads the setting when called. A frame is then stepped before the effect is checked.
    GameSettings::SetIsSfxMuted(true);
    MessageBroadcaster::Instance().BroadcastMessage(
        SoundsMuteChangedMessage([] { return GameSettings::IsSfxMuted(); }));
    rt.Step(kFrame);
    EXPECT_FALSE(channel->IsPlaying());
    EXPECT_EQ(sounds->PlaySoundEffect(clip, 1), nullptr);
    GameSettings::SetIsSfxMuted(false);
    MessageBroadcaster::Instance().BroadcastMessage(
        SoundsMuteChangedMessage([] { return GameSettings::IsSfxMuted(); }));
    rt.Step(kFrame);
    EXPECT_NE(sounds->PlaySoundEffect(clip, 1), nullptr);
}

TEST_F(SoundManagerTest, PlaySoundSkipsItsFirstEnableWhenAsked) {
    auto* entity = engine::Entity::Create("Beeper");
    PlaySound* play = nullptr;
    {
        // While the scope is open the component's first enable is held back, so the fields are in
        // place when it runs. Without the scope, the enable would see their defaults.
        engine::Runtime::BuildScope scope(rt);
        play = entity->AddComponent<PlaySound>();
        play->_ignoreFirstEnable = true;
        play->_playOnEnable = true;
        play->_audioClip = Clip("beep", 10);
    }
    auto busy = [&] {
        int n = 0;
        for (auto* s : sounds->Channels()) n += s->IsPlaying() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(busy(), 0);
    // Switching off and on gives the second enable, the first one that is allowed to play, so the
    // count goes from 0 to 1.
    entity->SetActive(false);
    entity->SetActive(true);
    EXPECT_EQ(busy(), 1);
}

// Uses no fixture, so no sound manager exists in this runtime. The component must log and give up
// before it creates any audio source.
TEST(PlaySoundWithoutManager, IsSkippedWithALogLine) {
    engine::Runtime rt;
    std::vector<std::string> lines;
    int hook = engine::Log::AddHook(
        [&](const std::string& c, const std::string&, engine::LogType) { lines.push_back(c); });
    auto* entity = engine::Entity::Create("Beeper");
    {
        engine::Runtime::BuildScope scope(rt);
        auto* play = entity->AddComponent<PlaySound>();
        play->_playOnEnable = true;
        play->_audioClip = Clip("beep", 1);
    }
    rt.Step(kFrame);
    engine::Log::RemoveHook(hook);
    EXPECT_EQ(SoundManager::Instance(), nullptr);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "PlaySound on 'Beeper': no sound manager, sound skipped"),
              lines.end());
    EXPECT_TRUE(rt.FindObjectsOfType<engine::AudioSource>().empty()) << "nothing was set up to play";
}

TEST_F(AudioManagerTest, MuteAndUnmuteTheWholeGame) {
    manager->PlayBackgroundMusic(Clip("music", 30));
    Frames(30);
    AudioExtensions::MuteGame();
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.0f);
    // The listener volume drops at once, but the music reacts only in the next frame. The same
    // step is needed after unmuting.
    rt.Step(kFrame);
    EXPECT_FALSE(manager->IsBackgroundMusicPlaying());
    AudioExtensions::UnmuteGame();
    rt.Step(kFrame);
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 1.0f);
    EXPECT_TRUE(manager->IsBackgroundMusicPlaying());
}

TEST_F(AudioManagerTest, InterfaceSoundComponentsPlayTheirIds) {
    collection->Sounds.push_back({"PopupOpen", Clip("popup", 1), 1});
    // Entries are indexed by OnCreate, so a sound added later cannot be found by id until it runs
    // again.
    collection->OnCreate();
    auto* entity = engine::Entity::Create("Window");
    engine::Button* button = nullptr;
    engine::Toggle* toggle = nullptr;
    {
        engine::Runtime::BuildScope scope(rt);
        button = entity->AddComponent<engine::Button>();
        toggle = entity->AddComponent<engine::Toggle>();
        entity->AddComponent<PlaySoundOnButtonClick>()->_mappedSound = MappedUiSounds::Click;
        entity->AddComponent<PlaySoundOnToggle>()->_mappedSound = MappedUiSounds::Click;
        entity->AddComponent<PlaySoundOnEnable>()->_mappedSound = MappedUiSounds::PopupOpen;
    }
    // Checked before any frame is stepped: the enable that plays this sound happens as the build
    // scope closes.
    EXPECT_TRUE(manager->SoundPlaying("PopupOpen"));
    rt.Step(kFrame);  // OnStart binds the listeners
    button->onClick.Invoke();
    EXPECT_TRUE(manager->SoundPlaying("Click"));
    // Clears the sound started by the button; otherwise "Click" could still be playing and the
    // toggle check would pass without the toggle doing anything.
    manager->StopAllSounds();
    rt.Step(kFrame);
    toggle->onValueChanged.Invoke(false);
    EXPECT_TRUE(manager->SoundPlaying("Click")) << "a change to off plays too";
}
