/*
 * Tests the helpers that connect skeleton animations to sounds, skins and idle tracks. Sound
 * output is replaced by recorders in SoundLog, so a test compares lists of played and stopped ids
 * instead of listening to anything. The skeleton tests load a small JSON puppet, assign it to
 * components inside a build scope and step the runtime so that the animation state is created and
 * its events fire. Handlers are also run with no skeleton or listener, where they must do nothing.
 */
#include <gtest/gtest.h>

#include <locale>
#include <string>
#include <tuple>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/skeleton/SkeletonJson.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "ui/animation/UiSound.h"
#include "ui/effects/SkeletonAnimationEventsHelper.h"
#include "ui/effects/SkeletonAnimatorEventHandler.h"
#include "ui/effects/SkeletonAudioEvent.h"
#include "ui/effects/SkeletonSimoutaneousAnimationController.h"

using namespace engine;
using namespace vg;

namespace {

// "talk" fires three events: two sounds (one named with a file extension, one starting with its
// only dot) and an event that is not a sound.
const char* kPuppet = R"({
  "name": "puppet",
  "bones": [{"name": "root"}],
  "slots": [],
  "skins": [{"name": "default", "attachments": {}}],
  "events": [{"name": "play_sound"}, {"name": "sound://ui"}, {"name": "blink"}],
  "animations": [
    {"name": "talk", "duration": 1,
     "events": [{"time": 0.2, "name": "play_sound", "string": "Click.wav"},
                {"time": 0.4, "name": "sound://ui", "string": ".hidden"},
                {"time": 0.6, "name": "blink", "string": "Back.wav"}]},
    {"name": "idle", "duration": 1},
    {"name": "wave", "duration": 1},
    {"name": "nod", "duration": 1}
  ]
})";

std::shared_ptr<skeleton::SkeletonData> Puppet() {
    std::string error;
    auto data = skeleton::SkeletonJson::Read(kPuppet, &error);
    // EXPECT is used because the ASSERT macros can't be used in a function that returns a value; a
    // failed read is reported with its message and the result is still returned.
    EXPECT_TRUE(data) << error;
    return data;
}

// Installs recorders in place of the global play and stop functions. They capture this fixture, so
// TearDown has to clear them before it is destroyed.
struct SoundLog : ::testing::Test {
    std::vector<std::tuple<std::string, bool, float>> played;
    std::vector<std::string> stopped;
    void SetUp() override {
        UiSound::Installed() = [this](const std::string& id, bool loop, float pitch) {
            played.emplace_back(id, loop, pitch);
        };
        UiSound::InstalledStopper() = [this](const std::string& id) { stopped.push_back(id); };
    }
    void TearDown() override {
        UiSound::Installed() = {};
        UiSound::InstalledStopper() = {};
    }
};

using SkeletonAnimatorEventHandlerTest = SoundLog;

TEST_F(SkeletonAnimatorEventHandlerTest, PlaysSoundsNamedWithAPitch) {
    Runtime rt;
    auto* handler = Entity::Create("puppet")->AddComponent<SkeletonAnimatorEventHandler>();
    // The text must be exactly an id and a pitch separated by one slash, and the whole second part
    // must be a finite number. "Click/1.2" therefore plays Click at 1.2, while "Click/1.2x" fails
    // on its last character and "Click/nan" is refused although common number parsers accept it.
    const struct {
        const char* text;
        bool plays;
        const char* id;
        float pitch;
    } cases[] = {
        {"Click/1.2", true, "Click", 1.2f},
        {"Back/0.75", true, "Back", 0.75f},
        {"Back/2", true, "Back", 2.0f},
        {"Click", false, "", 0},
        {"Click/1.2/3", false, "", 0},
        {"Click/", false, "", 0},        // no pitch
        {"Click/1,2", false, "", 0},     // a comma is not a decimal point here
        {"Click/fast", false, "", 0},
        {"Click/1.2x", false, "", 0},    // trailing text
        {"Click/nan", false, "", 0},
        {"", false, "", 0},
    };
    for (const auto& c : cases) {
        // Clearing here keeps a sound from one case out of the next case's count.
        played.clear();
        handler->PlayAudio(c.text);
        if (!c.plays) {
            EXPECT_TRUE(played.empty()) << c.text;
            continue;
        }
        ASSERT_EQ(played.size(), 1u) << c.text;
        EXPECT_EQ(std::get<0>(played[0]), c.id);
        // Sounds started through this text form are one-shots, not loops.
        EXPECT_FALSE(std::get<1>(played[0]));
        EXPECT_FLOAT_EQ(std::get<2>(played[0]), c.pitch) << c.text;
    }
}

// Numbers written with a decimal comma, as the game's global locale would read them.
struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST_F(SkeletonAnimatorEventHandlerTest, PitchIsReadTheSameUnderADecimalCommaLocale) {
    // The locale takes ownership of the facet made with new, so nothing here deletes it.
    const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    Runtime rt;
    auto* handler = Entity::Create("puppet")->AddComponent<SkeletonAnimatorEventHandler>();
    handler->PlayAudio("Click/1.5");
    handler->PlayAudio("Click/1,5");
    // The global locale is restored before the ASSERT below, which returns on failure and would
    // otherwise leave later tests with the decimal comma.
    std::locale::global(saved);
    // One sound means that "1.5" was accepted and "1,5" refused, even though the comma is the
    // locale's decimal point.
    ASSERT_EQ(played.size(), 1u);
    EXPECT_FLOAT_EQ(std::get<2>(played[0]), 1.5f);
}

TEST_F(SkeletonAnimatorEventHandlerTest, StopsBySoundIdAndPassesSkinChanges) {
    Runtime rt;
    auto* handler = Entity::Create("puppet")->AddComponent<SkeletonAnimatorEventHandler>();
    handler->StopAudio("DrillLoop");
    EXPECT_EQ(stopped, std::vector<std::string>{"DrillLoop"});
    handler->SkinChange("red");  // nobody listening: nothing happens
    std::vector<std::string> skins;
    // The first change, "red", was made before this listener existed and is not replayed to it, so
    // only "blue" is expected.
    handler->OnSkinChange = [&](const std::string& s) { skins.push_back(s); };
    handler->SkinChange("blue");
    EXPECT_EQ(skins, std::vector<std::string>{"blue"});
}

using SkeletonAudioEventTest = SoundLog;

TEST_F(SkeletonAudioEventTest, SoundEventsOfTheSkeletonPlayTheirSoundWithoutExtension) {
    Runtime rt;
    Entity* e = Entity::Create("puppet");
    SkeletonAnimation* anim = nullptr;
    SkeletonAudioEvent* audio = nullptr;
    {
        Runtime::BuildScope scope(rt);
        anim = e->AddComponent<SkeletonAnimation>();
        anim->skeletonData = Puppet();
        anim->animationName = "talk";
        // Without looping, each event of "talk" fires once, so the count of played sounds is
        // exact.
        anim->loop = false;
        audio = e->AddComponent<SkeletonAudioEvent>();
    }
    // Twelve steps of 0.1 s add up to 1.2 s, which passes the last event at 0.6 and the end of the
    // one-second animation.
    for (int i = 0; i < 12; ++i) rt.Step(0.1f);
    EXPECT_EQ(audio->_skeletonAnimation, anim);
    // The "blink" event also carries a file name but isn't a sound event, so two sounds are
    // expected and not three. "Click.wav" loses its extension, while ".hidden" is kept whole.
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0], std::make_tuple(std::string("Click"), false, 1.0f));
    EXPECT_EQ(played[1], std::make_tuple(std::string(".hidden"), false, 1.0f));

    // Once the handler is gone the skeleton's events reach nobody.
    rt.Destroy(audio);
    rt.Step(0.1f);
    played.clear();
    // The same animation is played again, so its events do fire; the silence that follows comes
    // from the handler being gone.
    anim->GetAnimationState().SetAnimation(0, "talk", false);
    for (int i = 0; i < 12; ++i) rt.Step(0.1f);
    EXPECT_TRUE(played.empty());
}

TEST(SkeletonAudioEvent, SoundIdDropsOnlyARealExtension) {
    EXPECT_EQ(SkeletonAudioEvent::SoundId("Click.wav"), "Click");
    // Only the part after the last dot is dropped, so "ui.click.ogg" keeps its inner dot. A dot in
    // first position doesn't start an extension.
    EXPECT_EQ(SkeletonAudioEvent::SoundId("ui.click.ogg"), "ui.click");
    EXPECT_EQ(SkeletonAudioEvent::SoundId(".hidden"), ".hidden");
    EXPECT_EQ(SkeletonAudioEvent::SoundId("Click"), "Click");
    EXPECT_EQ(SkeletonAudioEvent::SoundId(""), "");
}

TEST(SkeletonEventHandler, WithoutASkeletonItWaitsQuietly) {
    Runtime rt;
    Entity* e = Entity::Create("bare");
    SkeletonAudioEvent* audio = nullptr;
    {
        Runtime::BuildScope scope(rt);
        audio = e->AddComponent<SkeletonAudioEvent>();
    }
    rt.Step(0.1f);
    EXPECT_EQ(audio->_skeletonAnimation, nullptr);
    // Destroying the entity must also work when the handler never found a skeleton to listen to.
    rt.Destroy(e);
    rt.Step(0.1f);
}

TEST(SkeletonSimoutaneousAnimationController, StartsOneIdlePerTrackOnTheSceneSkeletonFirst) {
    Runtime rt;
    Entity* sceneE = Entity::Create("scene skeleton");
    Entity* uiE = Entity::Create("ui skeleton");
    SkeletonAnimation *sceneSkel = nullptr, *uiSkel = nullptr;
    {
        Runtime::BuildScope scope(rt);
        sceneSkel = sceneE->AddComponent<SkeletonAnimation>();
        sceneSkel->skeletonData = Puppet();
        uiSkel = uiE->AddComponent<SkeletonAnimation>();
        uiSkel->skeletonData = Puppet();
        auto* both = sceneE->AddComponent<SkeletonSimoutaneousAnimationController>();
        // With both fields set, the controller uses the scene skeleton and leaves the other one
        // alone.
        both->_skeletonAnimation = sceneSkel;
        both->_skeletonGraphic = uiSkel;
        // The position in the list is the track number, and the flag says whether that idle loops:
        // "wave" goes to track 1 and plays once.
        both->_idles = {{"idle", true}, {"wave", false}, {"nod", true}};
        auto* uiOnly = uiE->AddComponent<SkeletonSimoutaneousAnimationController>();
        uiOnly->_skeletonGraphic = uiSkel;
        uiOnly->_idles = {{"wave", true}};
    }
    rt.Step(0.1f);
    auto& s = sceneSkel->GetAnimationState();
    ASSERT_EQ(s.TrackCount(), 3);
    EXPECT_EQ(s.GetCurrent(0)->AnimationName(), "idle");
    EXPECT_TRUE(s.GetCurrent(0)->loop);
    EXPECT_EQ(s.GetCurrent(1)->AnimationName(), "wave");
    EXPECT_FALSE(s.GetCurrent(1)->loop);
    EXPECT_EQ(s.GetCurrent(2)->AnimationName(), "nod");
    // The interface skeleton got only its own controller's idle.
    auto& u = uiSkel->GetAnimationState();
    ASSERT_TRUE(u.GetCurrent(0));
    EXPECT_EQ(u.GetCurrent(0)->AnimationName(), "wave");
    // Had the first controller driven this skeleton too, its second idle would occupy track 1.
    EXPECT_EQ(u.GetCurrent(1), nullptr);
}

TEST(SkeletonAnimationEventsHelper, ChangesTrackZeroAndShowsOrHidesTheSkeleton) {
    Runtime rt;
    Entity* e = Entity::Create("skeleton");
    SkeletonAnimation* anim = e->AddComponent<SkeletonAnimation>();
    anim->skeletonData = Puppet();
    auto* helper = Entity::Create("helper")->AddComponent<SkeletonAnimationEventsHelper>();
    // The field _skeletonAnimation is still null here, so the call must return without touching
    // anything.
    helper->ChangeSkeletonAnimation("idle");  // no skeleton yet: nothing happens
    helper->_skeletonAnimation = anim;
    helper->ChangeSkeletonAnimation("wave");
    EXPECT_EQ(anim->GetAnimationState().GetCurrent(0)->AnimationName(), "wave");
    // The plain change loops; the WithoutLoop variant below replaces the same track with a single
    // run.
    EXPECT_TRUE(anim->GetAnimationState().GetCurrent(0)->loop);
    helper->ChangeSkeletonAnimationWithoutLoop("nod");
    EXPECT_EQ(anim->GetAnimationState().GetCurrent(0)->AnimationName(), "nod");
    EXPECT_FALSE(anim->GetAnimationState().GetCurrent(0)->loop);
    helper->DeactivateSkeleton();
    // It is the skeleton's own entity that is switched off, not the one holding the helper.
    EXPECT_FALSE(e->ActiveSelf());
    helper->ActiveSkeleton();
    EXPECT_TRUE(e->ActiveSelf());
}

}  // namespace
