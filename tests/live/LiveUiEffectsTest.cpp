// The interface effects in the running game: the development label of the in-game controls stays
// hidden, and the store's clips, packed into the windows bundle by the content build, play
// looping from the loaded bundle.

#include <string>
#include <thread>

#include "assets/TextAsset.h"
#include "assets/loading/Resources.h"
#include "engine/core/Entity.h"
#include "engine/video/VideoPlayer.h"
#include "tests/live/LiveGame.h"
#include "ui/effects/DevelopmentTagController.h"
#include "ui/effects/VideoController.h"

namespace live {
namespace {

class LiveUiEffects : public LiveGame {};

TEST_F(LiveUiEffects, TheDevelopmentLabelOfTheControlsNeverShows) {
    ASSERT_NE(WaitForWorld(), nullptr);
    auto* tag = rt.FindObjectOfType<vg::DevelopmentTagController>(true);
    ASSERT_NE(tag, nullptr) << "the in-game controls have no development label";
    EXPECT_EQ(tag->GetEntity().GetName(), "DevelopmentTag");
    EXPECT_FALSE(tag->GetEntity().ActiveSelf());
    Run(10);
    EXPECT_FALSE(tag->GetEntity().ActiveInHierarchy());
}

// The start-up feeds the video panels the device's platform level on every platform; the
// desktop's device information reports none, so its panels play.
TEST_F(LiveUiEffects, TheVideoPanelsAreFedTheDevicesPlatformLevel) {
    ASSERT_NE(WaitForWorld(), nullptr);
    auto& level = vg::VideoController::PlatformLevel();
    ASSERT_TRUE(level) << "nothing feeds the video panels the platform level";
    EXPECT_EQ(level(), -1);
}

TEST_F(LiveUiEffects, TheStoreClipsPlayLoopingFromTheWindowsBundle) {
    ASSERT_NE(WaitForWorld(), nullptr);
    for (const char* name : {"StoreVideo_Pickaxe.bytes", "StoreVideo_Drill.bytes", "StoreVideo_Blocks.bytes",
                             "StoreVideo_Tnt.bytes"}) {
        auto asset = vg::Resources::Load<vg::TextAsset>(name, "windows");
        ASSERT_TRUE(asset) << name;
        engine::Entity* e = engine::Entity::Create(std::string("Video ") + name);
        auto* player = e->AddComponent<engine::VideoPlayer>();
        player->clip = std::make_shared<engine::VideoClip>(name, asset->bytes);
        player->isLooping = true;
        int loops = 0;
        std::string error;
        player->loopPointReached = [&](engine::VideoPlayer&) { ++loops; };
        player->errorReceived = [&](engine::VideoPlayer&, const std::string& m) { error = m; };
        player->Play();
        ASSERT_TRUE(StepUntil(4000, [&] { return loops >= 2 || !error.empty(); }, [] {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        })) << name;
        EXPECT_EQ(error, "") << name;
        ASSERT_TRUE(player->Texture()) << name;
        EXPECT_EQ(player->Texture()->Width(), 96) << name;
        EXPECT_EQ(player->Texture()->Height(), 64) << name;
        EXPECT_EQ(player->FramesShown(), 2 * 30) << name;
        rt.Destroy(e);
        Run(1);
    }
}

}  // namespace
}  // namespace live
