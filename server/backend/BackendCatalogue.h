#pragma once
// What the local game backend sells and gives: the starting profile of a new player, the coin
// offers, the item board's order, the loot box prizes, the mission configurations and the star
// hunt's score ladder. Read from the JSON catalogue the game ships ("content/backend").

#include <string>

#include <nlohmann/json.hpp>

namespace vg {

class BackendCatalogue {
public:
    BackendCatalogue() = default;
    explicit BackendCatalogue(nlohmann::ordered_json data) : _data(std::move(data)) {}

    // Reads the catalogue file and the mission data beside it; throws std::runtime_error when it is missing or not JSON.
    static BackendCatalogue Load(const std::string& path);

    const nlohmann::ordered_json& Data() const { return _data; }

private:
    nlohmann::ordered_json _data = nlohmann::ordered_json::object();
};

}  // namespace vg
