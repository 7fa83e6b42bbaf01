#pragma once
// Which characters the player has looked at in the store: one stored integer per character
// ("StoreWindow.CharacterSeenList_" + id, 1 once seen). Never cleared.

#include <string>

#include "economy/store/StoreServices.h"

namespace vg {

class CharacterSeenList {
public:
    static constexpr const char* KeyPrefix = "StoreWindow.CharacterSeenList_";

    static bool HasCharacterBeenSeen(const StoreCharacterProduct& product);
    static void SetCharacterSeen(const StoreCharacterProduct& product);
};

}  // namespace vg
