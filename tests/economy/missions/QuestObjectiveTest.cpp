// The pictures a quest card and the in-world panel draw a quest with: each from its list by the
// list's key rule, the character's only for a quest that names one.

#include <gtest/gtest.h>

#include "economy/missions/ui/QuestObjectiveView.h"
#include "engine/core/Runtime.h"
#include "engine/render/Texture2D.h"

namespace vgtest {
namespace {

std::shared_ptr<engine::Sprite> Picture() {
    return engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4));
}

TEST(QuestObjective, AListGivesThePictureOfTheFirstEntryWhoseLowerCasedIdIsTheKey) {
    const auto stone = Picture(), dirt = Picture(), secondDirt = Picture();
    vg::DailyObjectsListConfig list;
    list._objectsList = {{"Stone", stone}, {"dirt", dirt}, {"DIRT", secondDirt}};
    const struct {
        const char* key;
        std::shared_ptr<engine::Sprite> expected;
    } cases[] = {{"stone", stone}, {"Stone", nullptr}, {"dirt", dirt}, {"", nullptr}, {"sand", nullptr}};
    for (const auto& c : cases) EXPECT_EQ(list.GetSprite(c.key), c.expected) << "key \"" << c.key << "\"";
}

TEST(QuestObjective, TheViewTakesEachPictureFromItsListAndShowsTheCharacterOnlyWhenNamed) {
    engine::Runtime rt;
    auto* root = engine::Entity::Create("Objective");
    vg::QuestObjectiveView view;
    for (auto*& icon : view.icons) icon = engine::Entity::Create("Icon", root)->AddComponent<engine::Image>();
    view.plusSign = engine::Entity::Create("Plus", root);
    view.prize = engine::Entity::Create("Prize", root)->AddComponent<engine::Text>();
    view.prizeShadow = engine::Entity::Create("Shadow", root)->AddComponent<engine::Text>();
    const auto build = Picture(), stone = Picture(), flyer = Picture(), world = Picture();
    auto list = [](std::vector<vg::TargetObjects> entries) {
        auto config = std::make_shared<vg::DailyObjectsListConfig>();
        config->_objectsList = std::move(entries);
        return config;
    };
    view.tools = list({{"build", build}, {"destroy", Picture()}});
    view.blocks = list({{"stone", stone}});
    view.characters = list({{"initial_flyer_01", flyer}});

    vg::DailyQuest quest;
    quest._actionType = vg::ActionTypeEnum::Build;
    quest._target._id = "stone";
    quest._characterId = "initial_flyer_01";
    quest._rewards._free = 15;
    view.Show(quest, "stone", world);
    EXPECT_EQ(view.icons[1]->sprite, build);
    EXPECT_EQ(view.icons[2]->sprite, stone);
    EXPECT_EQ(view.icons[3]->sprite, world);
    EXPECT_EQ(view.icons[0]->sprite, flyer);
    EXPECT_TRUE(view.icons[0]->GetEntity().ActiveSelf());
    EXPECT_TRUE(view.plusSign->ActiveSelf());
    EXPECT_EQ(view.prize->text, "X15");
    EXPECT_EQ(view.prizeShadow->text, "X15");

    // No character, and a target the blocks list lacks: the character and its plus go, the
    // target's picture is left empty instead of a blank square.
    quest._characterId.clear();
    view.Show(quest, "sand", world);
    EXPECT_FALSE(view.icons[0]->GetEntity().ActiveSelf());
    EXPECT_FALSE(view.plusSign->ActiveSelf());
    EXPECT_EQ(view.icons[2]->sprite, nullptr);
    EXPECT_EQ(view.icons[2]->color.a, 0);
    view.Show(quest, "stone", world);
    EXPECT_EQ(view.icons[2]->color.a, 255) << "a picture found again is drawn again";
}

}  // namespace
}  // namespace vgtest
