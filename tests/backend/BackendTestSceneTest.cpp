// The backend test screen of development builds: its scene places the buttons and the label,
// each button calls the backend directly and the label shows the outcome.

#include "backend/devtools/BrimbleCloudsTests.h"
#include "tests/backend/BackendFixture.h"

namespace vgtest {
namespace {

class BackendTestScene : public BackendFixture {
public:
    void Open() {
        vg::BrimbleCloudsManager::ConfiguredRoot() = server.BaseUrl();
        vg::StartupScenes::Register(rt);
        rt.LoadScene(vg::StartupScenes::BackendTestScene);
        rt.Step(1 / 60.f);
        rt.Step(1 / 60.f);
        screen = rt.FindObjectOfType<vg::BrimbleCloudsTests>();
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->_buttonList.size(), 10u);
        ASSERT_NE(screen->Api(), nullptr);
        screen->OnSessionToken(token);
    }
    void TearDown() override {
        vg::BrimbleCloudsManager::ConfiguredRoot().clear();
        BackendFixture::TearDown();
    }
    std::string Tap(int index) {
        const std::string before = screen->_responseText->text;
        screen->_responseText->text = "(waiting)";
        screen->_buttonList[index]->onClick.Invoke();
        EXPECT_TRUE(Pump([&] { return screen->_responseText->text != "(waiting)"; })) << "button " << index;
        (void)before;
        return screen->_responseText->text;
    }

    vg::BrimbleCloudsTests* screen = nullptr;
};

TEST_F(BackendTestScene, EachButtonCallsItsOperationAndShowsTheOutcome) {
    if (!vg::StartupScenes::HasBackendTestScene) GTEST_SKIP() << "a release build has no test screen";
    Open();
    EXPECT_EQ(Tap(9), "Get Available Offers First");
    EXPECT_EQ(Tap(5), "Get Available Missions first");
    EXPECT_EQ(Tap(1), "150");
    EXPECT_NE(Tap(2).find(R"("Characters":["initial_male_01"])"), std::string::npos);
    // The purchase buys the first offer of the last list: the dearest one is too dear.
    EXPECT_NE(Tap(8).find("tool_robot_hand"), std::string::npos);
    EXPECT_EQ(Tap(9), "InsufficientBalanceError");
    EXPECT_NE(Tap(7).find("tool_tnt"), std::string::npos);
    EXPECT_NE(Tap(9).find(R"("FinalBalance":50)"), std::string::npos) << "100 coins for the first block pack";
    EXPECT_EQ(ServerCoins(), 50);
    // No refresh of its own: a refused token shows as refused.
    screen->OnSessionToken("expired");
    EXPECT_EQ(Tap(4), "Unauthorized");
    EXPECT_EQ(authentications, 0);
}

}  // namespace
}  // namespace vgtest
