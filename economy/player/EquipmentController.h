#pragma once
// The character the player wears. The worn one is stored as JSON under "equipment_controller";
// the try-out one lives in memory only.

#include <string>

namespace vg {

class EquipmentController {
public:
    static constexpr const char* EquipmentControllerKey = "equipment_controller";

    EquipmentController() = default;
    explicit EquipmentController(std::string characterId) : _currentCharacterEquipped(std::move(characterId)) {}

    // The stored record; an empty one when the key is missing or its value is not a readable
    // record.
    static EquipmentController Load();

    const std::string& CurrentCharacterEquipped() const { return _currentCharacterEquipped; }
    // Sets the character, stores it when `syncStoredSettings`, and announces it.
    void UpdateEquippedCharacter(const std::string& characterToEquip, bool syncStoredSettings);
    // Forgets the character and stores the empty record (no announcement).
    void Clear();

    std::string ToJson() const;

private:
    void Store() const;

    std::string _currentCharacterEquipped;
};

}  // namespace vg
