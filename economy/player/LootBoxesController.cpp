/*
 * Tracks closed loot boxes and opens them one at a time through two chained backend calls: the
 * first fetches the box's prize, the second opens the box with the prize option chosen from it.
 * Profile messages refresh the list, and ids opened here are masked until a profile stops listing
 * them. The callbacks share the _alive flag with the controller, so an answer arriving after its
 * destruction touches no member.
 */
#include "economy/player/LootBoxesController.h"

#include <algorithm>

#include "app/windows/LoadingWindowController.h"
#include "backend/manager/BrimbleCloudsManager.h"
#include "economy/player/InventoryController.h"
#include "engine/core/Log.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace vg {

namespace {

constexpr const char* kTag = "[PlayerDataManager] ";

template <class C>
bool Contains(const C& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

void Loading(bool show) {
    if (auto* loading = LoadingWindowController::Instance()) show ? loading->Show() : loading->Hide();
}

}  // namespace

// Keeps a reference, so the inventory must outlive this controller.
LootBoxesController::LootBoxesController(const InventoryController& inventory) : _inventory(inventory) {
    MessageBroadcaster::Instance().Subscribe<BrimbleCloudsLootBoxProfileUpdatedMessage>(this);
}

LootBoxesController::~LootBoxesController() {
    *_alive = false;
    MessageBroadcaster::Instance().Unsubscribe<BrimbleCloudsLootBoxProfileUpdatedMessage>(this);
}

void LootBoxesController::OnMessageReceived(const BrimbleCloudsLootBoxProfileUpdatedMessage& message) {
    _lootBoxProfile = message.NewProfile;
    // Ids are appended once and not removed: a queue of a, b and a profile of b, c give a, b, c.
    for (const auto& id : message.NewProfile.closedLootBoxes)
        if (!Contains(_lootBoxesToProcess, id)) _lootBoxesToProcess.push_back(id);
    // A box the backend no longer lists as closed needs no local memory of its opening.
    std::erase_if(_openedHere, [&](const std::string& id) { return !Contains(message.NewProfile.closedLootBoxes, id); });
}

// Subtracts boxes opened since the profile came: with a, b, c closed and b opened here the count
// is 2.
int32_t LootBoxesController::GetNumberOfClosedLootBoxes() const {
    if (!_lootBoxProfile) return 0;
    int32_t count = 0;
    for (const auto& id : _lootBoxProfile->closedLootBoxes)
        if (!Contains(_openedHere, id)) ++count;
    return count;
}

LootBoxPrizeType LootBoxesController::ChoosePrizeOption(const BrimbleCloudsLootBoxPrize& prize,
                                                        const InventoryController& inventory) {
    if (BrimbleCloudsEnums::ParseLootBoxRewardString(prize.type) != LootBoxRewardType::Item)
        return LootBoxPrizeType::DEFAULT;
    const ItemType kind = BrimbleCloudsEnums::ParseItemType(prize.itemType);
    // Tested before the conversion below, because RemoteToLocalItemType throws for a map pass.
    if (kind == ItemType::MapPass) return LootBoxPrizeType::FALLBACK;
    const bool owned = inventory.IsItemOwned(prize.itemId, InventoryController::RemoteToLocalItemType(kind));
    return owned ? LootBoxPrizeType::FALLBACK : LootBoxPrizeType::DEFAULT;
}

void LootBoxesController::OpenNextLootBox(const std::function<void()>& noLootBoxCallback) {
    // A positive count also proves that the profile is set and lists an unopened box, so the loop
    // below finds an id.
    if (GetNumberOfClosedLootBoxes() <= 0) {
        if (noLootBoxCallback) noLootBoxCallback();
        return;
    }
    // This tap is not stored for later: it returns without opening a box or running the callback.
    if (_opening) {
        engine::Log::Debug(std::string(kTag) + "A loot box is being opened; the tap waits for it");
        return;
    }
    std::string boxId;
    for (const auto& id : _lootBoxProfile->closedLootBoxes)
        if (!Contains(_openedHere, id)) {
            boxId = id;
            break;
        }
    const auto queued = std::find(_lootBoxesToProcess.begin(), _lootBoxesToProcess.end(), boxId);
    _processedLootBoxIndex = static_cast<int32_t>(queued - _lootBoxesToProcess.begin());

    auto* manager = BrimbleCloudsManager::Instance();
    if (!manager) {
        engine::Log::Warning(std::string(kTag) + "No backend to open the loot box with");
        return;
    }
    // Set after the manager test, so the early return above leaves no opening pending. From here
    // the answers must lead to Finish, or later taps would be refused.
    _opening = true;
    Loading(true);
    // A copy of the shared pointer keeps the flag readable after the controller is gone; the
    // lambdas test it before using `this`.
    auto alive = _alive;
    manager->GetLootBoxInfo(
        boxId,
        [this, alive, boxId](const BrimbleCloudsLootBoxInfo& info) {
            if (!*alive) return Loading(false);
            // Looked up again, since the manager may have gone while the answer was on its way.
            auto* backend = BrimbleCloudsManager::Instance();
            if (!backend) {
                Finish();
                return;
            }
            // The option is chosen when the prize arrives, so it follows the inventory of that
            // moment, not of the tap.
            backend->OpenLootBox(
                boxId, ChoosePrizeOption(info.prize, _inventory),
                [this, alive, boxId](const BrimbleCloudsOpenLootBoxResult&) {
                    if (!*alive) return Loading(false);
                    // Marked before Finish allows another opening, so the next tap passes over
                    // this box. The failure callbacks do not mark it, which leaves it next in
                    // line.
                    MarkOpened(boxId);
                    Finish();
                },
                [this, alive](BrimbleCloudsStatus) {
                    *alive ? Finish() : Loading(false);
                });
        },
        [this, alive](BrimbleCloudsStatus) {
            *alive ? Finish() : Loading(false);
        });
}

// A profile that arrived during the opening may have dropped the box already; then there is
// nothing to mask and nothing is recorded.
void LootBoxesController::MarkOpened(const std::string& boxId) {
    if (_lootBoxProfile && Contains(_lootBoxProfile->closedLootBoxes, boxId) && !Contains(_openedHere, boxId))
        _openedHere.push_back(boxId);
}

void LootBoxesController::Finish() {
    _opening = false;
    Loading(false);
}

}  // namespace vg
