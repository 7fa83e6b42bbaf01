#pragma once
// The device's copy of the last backend data shown before (or without) an answer: inventory,
// item board and coin balance, kept as one JSON value in the stored settings.

#include <cstdint>
#include <string>

#include "backend/model/BrimbleCloudsModels.h"

namespace vg {

struct BrimbleCloudsLocal {
    static constexpr const char* BrimbleCloudsLocalKey = "brimble_clouds_local";

    BrimbleCloudsUserInventory Inventory;
    GetItemBoardResponse ItemBoard;
    int32_t CurrentCoinsBalance = 0;

    // The stored record; the embedded default when nothing readable is stored.
    static BrimbleCloudsLocal Deserialize(const std::string& embeddedBrimbleCloudLocal);
    // The embedded default, whatever is stored.
    static BrimbleCloudsLocal GetClearedInstance(const std::string& embeddedBrimbleCloudLocal);

    // Writes the record under its key and saves the stored settings to disk.
    void SyncPlayerPrefs() const;
    void UpdateCharacters(const std::vector<std::string>& list);
    void UpdateCharacterSkins(const std::vector<std::string>& list);
    void UpdateTools(const std::vector<std::string>& list);
    void UpdateMaps(const std::vector<std::string>& list);
    // Sets the new-blocks flag first.
    void UpdateBlocks(const std::vector<std::string>& list);
    void UpdateItemBoard(GetItemBoardResponse board);
    void UpdateCoinsBalance(int32_t coins);
};
void to_json(nlohmann::ordered_json& j, const BrimbleCloudsLocal& local);
void from_json(const nlohmann::ordered_json& j, BrimbleCloudsLocal& local);

}  // namespace vg
