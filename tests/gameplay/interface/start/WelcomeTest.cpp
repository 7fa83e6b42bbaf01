// The welcome character selection: toggle names to indices, the preview lighting, confirm, and
// the kept choice that completes the welcome only once the character is worn.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "backend/manager/BrimbleCloudsMessages.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "gameplay/interface/welcome/WelcomeCharacterChoice.h"
#include "gameplay/interface/welcome/WelcomePlayerSelectionWindowController.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace {

using Window = vg::WelcomePlayerSelectionWindowController;

// Exercises the welcome window and the component that keeps its choice, with callbacks standing in
// for the real player data. The fixture gives WelcomeCharacterChoice the hooks of a FakePlayer,
// which writes every equip, flag and redeem call into one list, so the tests can compare the order
// as well as the calls. The window tests go from toggle to index to character id to those hooks;
// the later tests call Choose directly and then broadcast an inventory message. Settings are
// pointed at a temporary folder before the component is made, because a pending choice is stored
// there.
constexpr float kStep = 1 / 30.f;

// The word Toggle is removed wherever it stands and however often, and what remains must be a
// number: "2Toggle" gives 2 and "ToggleToggle12" gives 12. An empty rest, a letter, a minus sign
// or a space gives nullopt, so a bad name can't pass for index 0.
TEST(WelcomeToggleNames, TheNameWithoutToggleIsTheIndexAndAnythingElseIsRefused) {
    const struct {
        const char* name;
        std::optional<int> index;
    } rows[] = {{"Toggle0", 0}, {"Toggle2", 2}, {"2Toggle", 2}, {"ToggleToggle12", 12}, {"Toggle", std::nullopt},
                {"ToggleA", std::nullopt}, {"Toggle-1", std::nullopt}, {"Toggle 1", std::nullopt}};
    for (const auto& row : rows) EXPECT_EQ(Window::IndexFromToggleName(row.name), row.index) << row.name;
}

TEST(WelcomePreviewLook, TheChosenPreviewIsLitWhiteAndTheOthersDimmedInTheTint) {
    const auto chosen = Window::LookOf(true);
    const auto other = Window::LookOf(false);
    EXPECT_FLOAT_EQ(chosen.ambientLight, 0.8f);
    EXPECT_EQ(chosen.color, engine::Vector4(1, 1, 1, 1));
    EXPECT_FLOAT_EQ(other.ambientLight, 0.5f);
    EXPECT_EQ(other.color, engine::Vector4(0.67f, 0.51f, 0.79f, 1));
}

// The player data as the welcome sees it, recorded.
struct FakePlayer {
    // Ids the fake accepts in an equip. A test changes this list to play the inventory arriving,
    // and must do so before the broadcast, since the hooks look here and not at the message's
    // contents.
    std::vector<std::string> owned;
    std::string worn = "initial_male_01";
    bool passed = false;
    bool inventoryArrived = false;
    // One list for all three kinds of call, so that a flag stored before the equip shows up as a
    // wrong order.
    std::vector<std::string> calls;

    // The lambdas capture this, so they see later changes to the fields, and the FakePlayer has to
    // stay in place for as long as the hooks may run.
    vg::WelcomePlayerData Hooks() {
        vg::WelcomePlayerData data;
        data.updateEquippedCharacter = [this](const std::string& id) {
            // The request is noted before ownership is looked at. A refused equip therefore leaves
            // an "equip" entry while worn keeps its old value, and tests have to check both.
            calls.push_back("equip " + id);
            for (const auto& o : owned)
                if (o == id) worn = id;
        };
        data.getEquippedCharacter = [this] { return worn; };
        data.ownsCharacter = [this](const std::string& id) {
            for (const auto& o : owned)
                if (o == id) return true;
            return false;
        };
        data.hasPassedWelcomeScreen = [this] { return passed; };
        data.setPlayerHasPassedWelcomeScreen = [this] {
            calls.push_back("flag");
            passed = true;
        };
        data.redeemWelcomeMission = [this] { calls.push_back("redeem"); };
        return data;
    }
};

class Welcome : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Settings::UseFolder(folder.Path());
        choice = engine::Entity::Create("Choice")->AddComponent<vg::WelcomeCharacterChoice>();
        choice->playerData = player.Hooks();
    }
    void TearDown() override { engine::Settings::UseFolder(""); }

    // The window with three toggles named as the builders name them, and a fourth one whose
    // name is past the list.
    Window* MakeWindow() {
        engine::Entity* root = engine::Entity::Create("Welcome");
        auto* window = root->AddComponent<Window>();
        engine::Entity* groupEntity = engine::Entity::Create("Characters", root);
        auto* group = groupEntity->AddComponent<engine::ToggleGroup>();
        // Allows the group to have no toggle on, the state in which confirm must stay disabled.
        group->allowSwitchOff = true;
        window->_charactersToggleGroup = group;
        // The position in toggles matches the character index for the first three. Positions 3 and
        // 4 are the refused cases: 7 is a valid number beyond the three configs, and "_x" is no
        // number.
        for (const char* name : {"Toggle0", "Toggle1", "Toggle2", "Toggle7", "Toggle_x"}) {
            auto* toggle = engine::Entity::Create(name, groupEntity)->AddComponent<engine::Toggle>();
            toggle->SetGroup(group);
            toggles.push_back(toggle);
        }
        for (const char* id : {"initial_male_01", "initial_flyer_01", "initial_jetpack_01"}) {
            auto config = std::make_shared<vg::CharacterConfigData>();
            config->_characterId = id;
            window->_charactersConfigList.push_back(config);
        }
        window->_confirmationButton = engine::Entity::Create("Confirm", root)->AddComponent<engine::Button>();
        // Setup runs last, once the group, the configs and the button it works with are assigned.
        window->Setup(std::make_shared<vg::WelcomePlayerSelectionWindowIntent>());
        return window;
    }

    engine::Runtime rt;
    vgtest::TempFolder folder{"welcome"};
    FakePlayer player;
    vg::WelcomeCharacterChoice* choice = nullptr;
    std::vector<engine::Toggle*> toggles;
};

// The two bad toggles are refused for different reasons, which the return value can't tell apart:
// both give nullopt, so the log lines are checked too. Neither may reach the player data or leave
// a pending choice behind.
TEST_F(Welcome, ConfirmDoesNothingWithoutAChoiceAndRefusesABadlyNamedToggle) {
    Window* window = MakeWindow();
    EXPECT_FALSE(window->_confirmationButton->interactable) << "confirm before any choice";
    window->SaveSelectedCharacter();
    EXPECT_TRUE(player.calls.empty());

    vgtest::LogCapture log;
    for (int bad : {3, 4}) {
        toggles[bad]->SetIsOn(true);
        EXPECT_EQ(window->GetSelectedCharacter(), std::nullopt);
        window->SaveSelectedCharacter();
        EXPECT_TRUE(player.calls.empty()) << toggles[bad]->GetEntity().GetName();
        // Switched off again so that the next round has just its own toggle on.
        toggles[bad]->SetIsOn(false);
    }
    EXPECT_TRUE(log.Has("\"Toggle7\" is past the 3 characters: refused"));
    EXPECT_TRUE(log.Has("\"Toggle_x\" names no character: refused"));
    EXPECT_FALSE(vg::WelcomeCharacterChoice::HasPendingChoice());
}

// Toggle2 leads to the third config, initial_jetpack_01, which is owned, so the equip succeeds at
// once and nothing stays pending. Afterwards the toggle group's entity is inactive.
TEST_F(Welcome, AnOwnedChoiceIsWornThenTheFlagStoredThenTheMissionRedeemed) {
    player.owned = {"initial_male_01", "initial_jetpack_01"};
    Window* window = MakeWindow();
    toggles[2]->SetIsOn(true);
    window->CharacterClicked();
    EXPECT_TRUE(window->_confirmationButton->interactable);
    EXPECT_EQ(window->GetSelectedCharacter(), 2);
    window->SaveSelectedCharacter();
    EXPECT_EQ(player.calls, (std::vector<std::string>{"equip initial_jetpack_01", "flag", "redeem"}));
    EXPECT_EQ(player.worn, "initial_jetpack_01");
    EXPECT_FALSE(window->_charactersToggleGroup->GetEntity().ActiveSelf());
    EXPECT_FALSE(vg::WelcomeCharacterChoice::HasPendingChoice());
}

TEST_F(Welcome, AnOfflineFirstStartKeepsTheChoiceAndCompletesWhenTheInventoryArrives) {
    // Nothing owned yet: the inventory has not arrived.
    EXPECT_FALSE(choice->Choose("initial_flyer_01"));
    // The equip was tried and had no effect, so neither "flag" nor "redeem" may follow it.
    EXPECT_EQ(player.calls, (std::vector<std::string>{"equip initial_flyer_01"}));
    EXPECT_FALSE(player.passed) << "the flag was stored before the character was worn";
    EXPECT_EQ(vg::WelcomeCharacterChoice::PendingChoice(), "initial_flyer_01");
    // The kept choice outlives the run: a new keeper (the next start) still has it.
    EXPECT_TRUE(engine::Settings::HasKey(vg::WelcomeCharacterChoice::PendingChoiceKey));

    // The inventory arrives with the character: worn, flag, mission.
    player.owned = {"initial_male_01", "initial_flyer_01"};
    player.calls.clear();
    vg::MessageBroadcaster::Instance().BroadcastMessage(
        vg::BrimbleCloudsInventoryCharactersUpdated({"initial_male_01", "initial_flyer_01"}));
    // The outcome is checked after two runtime steps, not straight after the broadcast.
    rt.Step(kStep);
    rt.Step(kStep);
    EXPECT_EQ(player.calls, (std::vector<std::string>{"equip initial_flyer_01", "flag", "redeem"}));
    EXPECT_EQ(player.worn, "initial_flyer_01");
    EXPECT_FALSE(vg::WelcomeCharacterChoice::HasPendingChoice());
}

// An arrived inventory settles the matter even when the chosen id isn't in it. Otherwise the
// choice would stay pending and the welcome could not be completed.
TEST_F(Welcome, ACharacterTheArrivedInventoryDoesNotOwnCompletesTheWelcomeWithTheWornOneKept) {
    EXPECT_FALSE(choice->Choose("initial_jetpack_01"));
    player.owned = {"initial_male_01"};
    player.calls.clear();
    vg::MessageBroadcaster::Instance().BroadcastMessage(vg::BrimbleCloudsInventoryCharactersUpdated({"initial_male_01"}));
    rt.Step(kStep);
    rt.Step(kStep);
    // The equip is tried once more and refused by the fake, yet the flag and the redeem still
    // follow.
    EXPECT_EQ(player.calls, (std::vector<std::string>{"equip initial_jetpack_01", "flag", "redeem"}));
    EXPECT_EQ(player.worn, "initial_male_01");
    EXPECT_FALSE(vg::WelcomeCharacterChoice::HasPendingChoice());
    // Nothing is asked again once the welcome is passed.
    player.calls.clear();
    // With passed set and no choice pending, another attempt returns false and touches none of the
    // recorded hooks.
    EXPECT_FALSE(choice->TryComplete());
    EXPECT_TRUE(player.calls.empty());
}

}  // namespace
