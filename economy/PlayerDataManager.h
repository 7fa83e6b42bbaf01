#pragma once
// The player's equipment as other subsystems read it. The economy subsystem replaces the
// source; until then the starting character of the catalogue is equipped.

#include <functional>
#include <string>

namespace vg {

class PlayerDataManager {
public:
    // The character every player starts with: an id of the character catalogue.
    static constexpr const char* StartingCharacterId = "initial_male_01";

    static std::string GetEquippedCharacter() {
        return EquippedSource() ? EquippedSource()() : StartingCharacterId;
    }

    static std::function<std::string()>& EquippedSource() {
        static std::function<std::string()> source;
        return source;
    }
};

}  // namespace vg
