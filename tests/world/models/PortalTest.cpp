/*
 * Drives a portal through a live runtime and checks what reaches the player. The fixture builds
 * the audio, the effect template, the pool and one portal with a single spawn point, then steps
 * twice so that the scene is ready when a test body starts. A test moves a fake player trigger in
 * and out of the portal's box, and steps of 1/30 s carry both the physics and the waiting time.
 * The outcome is read from the positions the fake recorded, the portal's pending flag, the sound
 * channels and the particle system found under the player.
 */
#include <gtest/gtest.h>

#include "assets/audio/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ParticleSystem.h"
#include "ui/pooling/DynamicObjectPool.h"
#include "world/portal/IPlayerTrigger.h"
#include "world/portal/WorldPortal.h"

namespace {

using engine::Vector3;

// Records the requested positions and does not move itself. After a teleport it therefore still
// stands in the portal's box, and a test that wants a second entry has to call Leave() first.
class FakePlayerTrigger : public engine::Component, public vg::IPlayerTrigger {
public:
    bool IsPreTrigger() const override { return preTrigger; }
    void TeleportPlayer(const Vector3& p) override { teleports.push_back(p); }
    bool preTrigger = false;
    std::vector<Vector3> teleports;
};

class Portal : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AudioMixer::Instance().Install(rt);
        sounds = engine::Entity::Create("Sounds")->AddComponent<vg::SoundManager>();
        rt.RegisterTemplate("TeleportFx", [](engine::Entity& root) {
            auto* ps = root.AddComponent<engine::ParticleSystem>();
            // With this off, an effect that is seen playing was started explicitly and not by its
            // mere creation.
            ps->playOnAwake = false;
        });
        engine::Entity::Create("Pool")->AddComponent<vg::DynamicObjectPool>();
        auto* e = engine::Entity::Create("Portal");
        auto* box = e->AddComponent<engine::BoxCollider>();
        // Two units on each axis: a player parked at x = 5 is outside, one moved to the origin is
        // inside.
        box->size = Vector3(2);
        box->isTrigger = true;
        portal = e->AddComponent<vg::WorldPortal>();
        // With one point the random pick has a single outcome, so tests can compare exact
        // positions.
        portal->_teleportSpawnPoints = {{10, 5, 10}};
        portal->_teleportSound = whoosh;
        portal->_teleportFx = "TeleportFx";
        rt.Step(1 / 30.f);
        rt.Step(1 / 30.f);  // the pool sets itself up
    }

    FakePlayerTrigger* Player(const char* tag, bool preTrigger) {
        auto* e = engine::Entity::Create("PlayerTrigger");
        e->tag = tag;
        e->GetTransform().SetPosition({5, 0, 0});
        auto* box = e->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        auto* trigger = e->AddComponent<FakePlayerTrigger>();
        trigger->preTrigger = preTrigger;
        return trigger;
    }
    // The move alone changes nothing for the portal; the step after it lets the physics find the
    // overlap. One step is enough for TeleportPending() to turn true.
    void Enter(FakePlayerTrigger* p) {
        p->GetTransform().SetPosition({0, 0, 0});
        rt.Step(1 / 30.f);
    }
    void Leave(FakePlayerTrigger* p) {
        p->GetTransform().SetPosition({5, 0, 0});
        rt.Step(1 / 30.f);
    }
    // Runs whole steps, so the simulated time is rounded up: 0.15 takes 5 steps, about 0.167 s.
    void Wait(float seconds) {
        for (float t = 0; t < seconds; t += 1 / 30.f) rt.Step(1 / 30.f);
    }
    // Counts only channels still playing this very clip object at exactly this volume, so the clip
    // has to outlast the wait that precedes the check.
    bool SoundPlayed(float volume) const {
        for (auto* channel : sounds->Channels())
            if (channel->Clip() == whoosh && channel->IsPlaying() && channel->Volume() == volume) return true;
        return false;
    }

    engine::Runtime rt;
    // Members are initialized in the order of their declaration, so this has to stay below the
    // runtime it installs into.
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Install(rt);
    std::shared_ptr<engine::AudioClip> whoosh =
        std::make_shared<engine::AudioClip>("whoosh", std::vector<float>(4000, 0.1f), 1, 1000);
    vg::SoundManager* sounds = nullptr;
    vg::WorldPortal* portal = nullptr;
};

TEST_F(Portal, ThePlayerIsSentToTheSpawnPointAfterTheDelayWithSoundAndEffect) {
    auto* player = Player("PlayerTrigger", false);
    Enter(player);
    EXPECT_TRUE(portal->TeleportPending());
    EXPECT_TRUE(player->teleports.empty());
    Wait(0.3f);
    ASSERT_EQ(player->teleports.size(), 1u);
    EXPECT_EQ(player->teleports[0], Vector3(10, 5, 10));
    EXPECT_TRUE(SoundPlayed(0.75f));
    // The effect is searched under the player, not the portal, and its zero local position shows
    // that it sits right on its parent.
    auto* fx = player->GetEntity().GetComponentInChildren<engine::ParticleSystem>();
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->GetTransform().LocalPosition(), Vector3(0, 0, 0));
    EXPECT_TRUE(fx->IsPlaying());
}

TEST_F(Portal, OthersAndThePreTriggerAreIgnored) {
    struct Case {
        const char* tag;
        bool preTrigger;
    };
    // One valid property is broken at a time: two wrong tags without the pre-trigger, then the
    // right tag with it. The wait of 0.5 s is longer than the 0.3 s in which an accepted player is
    // sent.
    for (Case c : {Case{"Untagged", false}, Case{"Player", false}, Case{"PlayerTrigger", true}}) {
        SCOPED_TRACE(c.tag);
        auto* player = Player(c.tag, c.preTrigger);
        Enter(player);
        Wait(0.5f);
        EXPECT_TRUE(player->teleports.empty());
        EXPECT_FALSE(portal->TeleportPending());
        Leave(player);
    }
}

TEST_F(Portal, EnteringAgainWhileWaitingRestartsTheWaitAndTeleportsOnce) {
    auto* player = Player("PlayerTrigger", false);
    Enter(player);
    // Five steps here, one each for Leave and Enter and five more make 12 steps, 0.4 s after the
    // first entry. That is beyond the delay, so an unbroken first wait would have fired by the
    // check below.
    Wait(0.15f);
    Leave(player);
    Enter(player);
    Wait(0.15f);
    EXPECT_TRUE(player->teleports.empty());  // the wait started over
    Wait(0.3f);
    EXPECT_EQ(player->teleports.size(), 1u);
}

TEST_F(Portal, SpawnPointsArePickedAmongAllOfThem) {
    portal->_teleportSpawnPoints = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    auto* player = Player("PlayerTrigger", false);
    std::set<float> seen;
    // If the picks are even and independent, the chance that 40 of them miss one of three points
    // is about 3 in 10 million.
    for (int i = 0; i < 40; ++i) {
        Enter(player);
        Wait(0.3f);
        Leave(player);
    }
    ASSERT_EQ(player->teleports.size(), 40u);
    for (const auto& p : player->teleports) seen.insert(p.x);
    EXPECT_EQ(seen, (std::set<float>{1, 2, 3}));
}

TEST_F(Portal, APortalWithoutSpawnPointsSendsNobodyAnywhere) {
    // The list is emptied after the portal was set up, so this also relies on the portal reading
    // it at the time of use.
    portal->_teleportSpawnPoints.clear();
    auto* player = Player("PlayerTrigger", false);
    Enter(player);
    Wait(0.3f);
    EXPECT_TRUE(player->teleports.empty());
    EXPECT_FALSE(SoundPlayed(0.75f));
}

}  // namespace
