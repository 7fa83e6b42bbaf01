/*
 * Fills the widgets of a quest card from a quest and the picture lists. Widgets that are not set
 * are skipped, and a missing list counts as a missing picture, so a partly wired view still shows
 * the rest.
 */
#include "economy/missions/ui/QuestObjectiveView.h"

namespace vg {

namespace {

std::shared_ptr<engine::Sprite> SpriteIn(const std::shared_ptr<const DailyObjectsListConfig>& list, const std::string& id) {
    return list ? list->GetSprite(id) : nullptr;
}

// An icon without a picture is left empty rather than drawn as a plain square.
void SetIcon(engine::Image* icon, std::shared_ptr<engine::Sprite> sprite) {
    if (!icon) return;
    // The alpha has to be set before the sprite is moved from, since the pointer is null
    // afterwards.
    icon->color.a = sprite ? 255 : 0;
    icon->sprite = std::move(sprite);
}

}  // namespace

void QuestObjectiveView::Show(const DailyQuest& quest, const std::string& targetKey,
                              std::shared_ptr<engine::Sprite> world) const {
    SetIcon(icons[1], SpriteIn(tools, LowerCase(ActionTypeName(quest._actionType))));
    SetIcon(icons[2], SpriteIn(blocks, targetKey));
    SetIcon(icons[3], std::move(world));
    const bool character = !quest._characterId.empty();
    if (icons[0]) {
        SetIcon(icons[0], character ? SpriteIn(characters, quest._characterId) : nullptr);
        // Without a character the whole icon entity is switched off, not just made transparent,
        // and the plus sign goes with it.
        icons[0]->GetEntity().SetActive(character);
    }
    if (plusSign) plusSign->SetActive(character);
    const std::string coins = "X" + std::to_string(quest._rewards._free);
    if (prize) prize->text = coins;
    if (prizeShadow) prizeShadow->text = coins;
}

}  // namespace vg
