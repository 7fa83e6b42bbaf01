/*
 * Runs the factory on a list of five names and checks that the instances appear as its children in
 * the routine's first step, while the routine itself ends only after one further frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "tests/assets/AssetTestSupport.h"
#include "world/data/WorldObjectData.h"
#include "world/data/WorldObjectsFactory.h"

namespace {

TEST(WorldObjectsFactoryTest, MakesOneInstanceOfEveryNamedTemplateUnderItselfThenWaitsAFrame) {
    engine::Runtime rt;
    assettest::LogCapture log;
    int built = 0;
    rt.RegisterTemplate("Portal", [&](engine::Entity&) { ++built; });
    rt.RegisterTemplate("Fountain", [&](engine::Entity&) { ++built; });
    auto* factory = engine::Entity::Create("WorldObjects")->AddComponent<vg::WorldObjectsFactory>();
    auto data = std::make_shared<vg::WorldObjectData>();
    // Portal is built twice, the empty name is passed over and Nowhere only logs a message, so
    // five entries give three builds.
    data->_worldObjects = {"Portal", "", "Fountain", "Portal", "Nowhere"};

    bool ended = false;
    // The flag comes in as a parameter, which the coroutine frame keeps; a capture would die with
    // the temporary lambda.
    factory->StartRoutine([](engine::Routine r, bool* done) -> engine::Routine {
        co_await std::move(r);
        *done = true;
    }(factory->Create(*data), &ended));
    // The first step runs as the routine starts.
    EXPECT_EQ(built, 3);
    ASSERT_EQ(factory->GetEntity().ChildCount(), 3u);
    EXPECT_EQ(factory->GetEntity().GetChild(0)->GetName(), "Portal(Clone)");
    EXPECT_TRUE(log.Has("<color=cyan>[Voxel]</color> Creating World Objects"));
    EXPECT_TRUE(log.Has("\"Nowhere\" is not registered"));
    EXPECT_FALSE(ended);
    rt.Step(1 / 60.f);
    EXPECT_TRUE(ended);
    EXPECT_EQ(built, 3);
}

}  // namespace
