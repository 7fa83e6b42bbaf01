#pragma once
// What the player owns, as the backend last sent it: characters (a set), character skins, tools,
// maps and blocks (lists in the order received). A list not fetched yet owns nothing.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "backend/manager/BrimbleCloudsMessages.h"
#include "backend/model/BrimbleCloudsEnums.h"
#include "vocabulary/ToolKind.h"
#include "vocabulary/bus/IMessageSubscriber.h"

namespace vg {

class InventoryController : public IMessageSubscriber<BrimbleCloudsInventoryCharactersUpdated>,
                            public IMessageSubscriber<BrimbleCloudsInventoryMapsUpdated>,
                            public IMessageSubscriber<BrimbleCloudsInventoryToolsUpdated>,
                            public IMessageSubscriber<BrimbleCloudsInventoryCharacterSkinsUpdated>,
                            public IMessageSubscriber<BrimbleCloudsInventoryBlocksUpdated> {
public:
    enum class InventoryItemType : int32_t { Character, CharacterSkin, Tool, Map, Block, All };

    // From the backend cache's last inventory (absent lists stay absent).
    explicit InventoryController(const BrimbleCloudsUserInventory& cached);
    ~InventoryController() override;
    InventoryController(const InventoryController&) = delete;
    InventoryController& operator=(const InventoryController&) = delete;

    // `All` searches characters, skins, maps and tools (not blocks). A kind outside the
    // enumeration throws std::out_of_range naming "type".
    bool IsItemOwned(const std::string& id, InventoryItemType type) const;
    const std::optional<std::unordered_set<std::string>>& GetCharacters() const { return _characters; }
    const std::optional<std::vector<std::string>>& GetBlocks() const { return _blocks; }
    // The tool kinds of the owned tools that the products database knows, in list order.
    std::vector<ToolKind> GetOwnedTools() const;
    std::vector<std::string> GetOwnedToolsId() const { return _tools ? *_tools : std::vector<std::string>(); }

    // The backend's item kind as the local one; `MapPass` and unknown values throw
    // std::out_of_range naming "itemType".
    static InventoryItemType RemoteToLocalItemType(ItemType itemType);

    // Each replaces one collection; only the characters tell the store to refresh.
    void OnMessageReceived(const BrimbleCloudsInventoryCharactersUpdated& message) override;
    void OnMessageReceived(const BrimbleCloudsInventoryMapsUpdated& message) override;
    void OnMessageReceived(const BrimbleCloudsInventoryToolsUpdated& message) override;
    void OnMessageReceived(const BrimbleCloudsInventoryCharacterSkinsUpdated& message) override;
    void OnMessageReceived(const BrimbleCloudsInventoryBlocksUpdated& message) override;

    // Told of every received block list (the player data keeps its premium blocks in step).
    std::function<void(const std::vector<std::string>&)> _onBlocksOwned;

private:
    void SetCharacters(const std::vector<std::string>& ids);

    std::optional<std::unordered_set<std::string>> _characters;
    std::optional<std::vector<std::string>> _characterSkins;
    std::optional<std::vector<std::string>> _tools;
    std::optional<std::vector<std::string>> _maps;
    std::optional<std::vector<std::string>> _blocks;
};

}  // namespace vg
