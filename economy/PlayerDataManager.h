#pragma once
// The player's equipment as other subsystems read it. The economy subsystem replaces the
// source; until then the default character is equipped.

#include <functional>
#include <string>

namespace vg {

class PlayerDataManager {
public:
    static std::string GetEquippedCharacter() { return EquippedSource() ? EquippedSource()() : "default"; }

    static std::function<std::string()>& EquippedSource() {
        static std::function<std::string()> source;
        return source;
    }
};

}  // namespace vg
