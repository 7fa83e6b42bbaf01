/*
 * Drives a fuel controller through fixed time steps and watches it from two sides: a receiver that
 * counts events and a gauge that keeps the last level and refill offset. Nothing moves between
 * calls of Step, so each test decides exactly how many seconds burn or refill.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "gameplay/player/FlyFuelController.h"

namespace gameplaytest {
namespace {

using State = vg::FlyFuelController::FlyFuelControllerState;

struct Receiver : vg::IFlyFuelControllerEventReceiver {
    std::vector<float> updates;
    int empty = 0, full = 0;
    void OnFuelUpdated(float a) override { updates.push_back(a); }
    void OnFuelEmpty() override { ++empty; }
    void OnFuelFull() override { ++full; }
};

struct Gauge : vg::IFlyFuelControllerUIDelegate {
    // Both start at -1, outside the 0 to 1 fuel range, so an offset of 0.33 can only have come
    // from the controller.
    float offset = -1, last = -1;
    void OnFuelUpdated(float a) override { last = a; }
    void SetRefillOffset(float o) override { offset = o; }
    bool Alert() const { return last < offset; }
};

class FlyFuel : public ::testing::Test {
protected:
    void SetUp() override {
        fuel = engine::Entity::Create("Fuel")->AddComponent<vg::FlyFuelController>();
        // The gauge goes in before Setup because the offset is checked before any Step has run.
        fuel->_uiDelegate = &gauge;
        fuel->Setup(std::make_shared<vg::FlyFuelConfiguration>(), &receiver);
    }
    void Run(float seconds, float dt = 0.1f) {
        // Adding half a step rounds to the nearest count, so 10.5 s at 0.1 s makes 105 steps even
        // if the division lands just under.
        int steps = int(seconds / dt + 0.5f);
        for (int i = 0; i < steps; ++i) fuel->Step(dt);
    }
    engine::Runtime rt;
    vg::FlyFuelController* fuel = nullptr;
    Receiver receiver;
    Gauge gauge;
};

TEST_F(FlyFuel, CannotFlyBeforeTheFirstStep) {
    EXPECT_FALSE(fuel->CanActivateFly());
    EXPECT_FLOAT_EQ(gauge.offset, 0.33f);
    fuel->Step(0.1f);
    EXPECT_TRUE(fuel->CanActivateFly());
}

TEST_F(FlyFuel, PartlyUsedTankKeepsItsLevelAfterLanding) {
    fuel->Step(0.1f);
    fuel->Activate();
    fuel->Step(0.1f);  // Usable -> Using
    Run(4);
    // The step into Using burns nothing: 4 s at a tenth of a tank per second take 1 down to 0.6.
    EXPECT_NEAR(fuel->CurrentFuel(), 0.6f, 1e-4f);
    fuel->Deactivate();
    fuel->AllowRefill();
    fuel->Step(0.1f);  // the landing frame still burns
    float landed = fuel->CurrentFuel();
    EXPECT_NEAR(landed, 0.59f, 1e-4f);
    // Refill is allowed here, yet the level stays put because the tank never ran empty.
    Run(3);
    EXPECT_EQ(fuel->State(), State::Usable);
    EXPECT_FLOAT_EQ(fuel->CurrentFuel(), landed);
    EXPECT_FALSE(gauge.Alert());
}

TEST_F(FlyFuel, RunningEmptyRefillsOnlyOverSolidGroundAndAnnouncesFullOnce) {
    fuel->Step(0.1f);
    fuel->Activate();
    fuel->Step(0.1f);
    // Half a second longer than a full tank lasts, so a repeated empty event would show in the
    // count.
    Run(10.5f);
    EXPECT_EQ(receiver.empty, 1);
    EXPECT_EQ(fuel->State(), State::Refill);
    EXPECT_FALSE(fuel->CanActivateFly());
    EXPECT_FLOAT_EQ(fuel->CurrentFuel(), 0);
    fuel->Deactivate();
    // Over water: no refill.
    Run(5);
    EXPECT_FLOAT_EQ(fuel->CurrentFuel(), 0);
    fuel->AllowRefill();
    // This stops just short of the 0.33 offset; the 0.3 s that follow cross it.
    Run(3.2f);
    EXPECT_FALSE(fuel->CanActivateFly());
    EXPECT_TRUE(gauge.Alert());
    Run(0.3f);
    EXPECT_EQ(fuel->State(), State::UsableRefill);
    fuel->Step(0.01f);
    EXPECT_TRUE(fuel->CanActivateFly());
    EXPECT_FALSE(gauge.Alert());
    Run(7);
    EXPECT_EQ(fuel->State(), State::Usable);
    EXPECT_FLOAT_EQ(fuel->CurrentFuel(), 1);
    EXPECT_EQ(receiver.full, 1);
}

}  // namespace
}  // namespace gameplaytest
