#pragma once
// The playable characters' configurations by id, in configuration order (the first is the
// character model's fallback).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneSingleton.h"
#include "gameplay/character/CharacterConfigData.h"

namespace vg {

class CharacterDatabase : public SceneSingleton<CharacterDatabase> {
public:
    static constexpr std::string_view kTypeName = "Brimvale.Domain.Products.CharacterDatabase";

    struct CharacterData {
        std::string _id;
        std::shared_ptr<const CharacterConfigData> _characterConfig;
        const std::string& Id() const { return _id; }
    };

    // Configuration.
    std::vector<CharacterData> _characterConfigsList;

    // The configuration of the first entry with the id; none when there is no such entry (or
    // it carries no configuration).
    std::shared_ptr<const CharacterConfigData> RetrieveConfigById(const std::string& id) const;
    std::vector<std::string> GetAllIds() const;
    std::vector<CharacterData> GetAllCharacterConfigurations() const { return _characterConfigsList; }

    // The running game's configuration of `id`; none without a database or an entry.
    static std::shared_ptr<const CharacterConfigData> Find(const std::string& id);

protected:
    void OnCreate() override { SceneSingleton::OnCreate(); }
};

}  // namespace vg
