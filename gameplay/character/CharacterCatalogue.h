#pragma once
// The playable characters by id, in catalogue order.

#include <memory>
#include <string>
#include <vector>

#include "gameplay/character/CharacterConfigData.h"

namespace vg {

class CharacterCatalogue {
public:
    static void Register(std::shared_ptr<const CharacterConfigData> config);
    static void Clear();
    static std::shared_ptr<const CharacterConfigData> RetrieveConfigById(const std::string& id);
    static const std::vector<std::shared_ptr<const CharacterConfigData>>& GetAllCharacterConfigurations();
};

}  // namespace vg
