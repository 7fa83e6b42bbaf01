/*
 * Keeps the loot box button in line with the number of closed boxes held by the player data. SetUp
 * redraws everything from that count and is run at start, one frame after a profile message and
 * right after a tap, so no count is stored here.
 */
#include "economy/lootbox/LootBoxViewController.h"

#include "app/windows/ErrorHandlerController.h"
#include "economy/products/LocalizedText.h"
#include "economy/player/PlayerDataManager.h"
#include "services/notifications/NotificationManager.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace vg {

void LootBoxViewController::OnStart() {
    if (auto* button = _button.Get()) button->onClick.AddListener([this] { OnButtonClicked(); });
    MessageBroadcaster::Instance().Subscribe<BrimbleCloudsLootBoxProfileUpdatedMessage>(this);
    SetUp();
}

void LootBoxViewController::OnDestroy() {
    MessageBroadcaster::Instance().Unsubscribe<BrimbleCloudsLootBoxProfileUpdatedMessage>(this);
}

void LootBoxViewController::ShowStatus(bool on, int count) {
    if (auto* controller = _controller.Get()) controller->ChangeStatus(on);
    if (auto* badge = _badge.Get()) badge->SetActive(on);
    // The text is left alone when turning off, since the badge is hidden then.
    if (auto* text = _badgeText.Get(); text && on) text->text = std::to_string(count);
}

void LootBoxViewController::SetUp() {
    // Off is the starting point, so a missing player or a count of 0 simply stays off; a count of
    // 3 then turns the look on with "3" on the badge.
    ShowStatus(false, 0);
    auto* player = PlayerDataManager::Instance();
    const int count = player ? player->GetNumberOfClosedLootBoxes() : 0;
    if (count > 0) ShowStatus(true, count);
}

void LootBoxViewController::OnMessageReceived(const BrimbleCloudsLootBoxProfileUpdatedMessage&) {
    StartRoutine(SetUpNextFrame());
}

engine::Routine LootBoxViewController::SetUpNextFrame() {
    co_await engine::NextFrame{};
    SetUp();
}

void LootBoxViewController::OnButtonClicked() {
    auto* player = PlayerDataManager::Instance();
    if (!player) return;
    // Read before the attempt, because opening lowers the count: with one box left, a later read
    // would give 0 and skip the rescheduling.
    const int closed = player->GetNumberOfClosedLootBoxes();
    player->TryToOpenNextClosedLootBox([] {
        if (auto* errors = ErrorHandlerController::Instance())
            errors->ShowSimpleErrorMessage(LocalizedText("LootBoxPopupEmptyTitleKey"));
    });
    if (closed > 0) NotificationManager::RescheduleLootNotification();
    // Opened here: the count drops at once, before the backend's refreshed profile.
    SetUp();
}

}  // namespace vg
