#pragma once
// The player's closed loot boxes, as the backend's last loot box profile lists them, and the
// opening of the next one through the backend manager.
//
// The box a tap opens is the first closed box of the latest profile that this run has not
// opened yet: a failed attempt leaves it first in line, so no box is skipped, and an attempt
// never looks beyond the boxes the profile lists. One opening runs at a time.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/manager/BrimbleCloudsMessages.h"
#include "backend/model/BrimbleCloudsModels.h"
#include "vocabulary/bus/IMessageSubscriber.h"

namespace vg {

class InventoryController;

class LootBoxesController : public IMessageSubscriber<BrimbleCloudsLootBoxProfileUpdatedMessage> {
public:
    explicit LootBoxesController(const InventoryController& inventory);
    ~LootBoxesController() override;
    LootBoxesController(const LootBoxesController&) = delete;
    LootBoxesController& operator=(const LootBoxesController&) = delete;

    // The closed boxes of the last profile (0 before any).
    int32_t GetNumberOfClosedLootBoxes() const;
    // Opens the next closed box; `noLootBoxCallback` (when set) when there is none.
    void OpenNextLootBox(const std::function<void()>& noLootBoxCallback);
    bool IsOpening() const { return _opening; }

    // The prize option to ask for: the fallback for a map pass or an item already owned.
    static LootBoxPrizeType ChoosePrizeOption(const BrimbleCloudsLootBoxPrize& prize, const InventoryController& inventory);

    const std::optional<BrimbleCloudsLootBoxProfile>& Profile() const { return _lootBoxProfile; }
    const std::vector<std::string>& Queue() const { return _lootBoxesToProcess; }

    void OnMessageReceived(const BrimbleCloudsLootBoxProfileUpdatedMessage& message) override;

private:
    void Finish();
    void MarkOpened(const std::string& boxId);

    const InventoryController& _inventory;
    std::optional<BrimbleCloudsLootBoxProfile> _lootBoxProfile;
    std::vector<std::string> _lootBoxesToProcess;
    // The queue position of the box last asked for.
    int32_t _processedLootBoxIndex = 0;
    // Boxes opened in this run that the latest profile may still list as closed.
    std::vector<std::string> _openedHere;
    bool _opening = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vg
