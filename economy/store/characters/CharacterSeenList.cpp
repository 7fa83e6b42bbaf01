/*
 * Keeps each character's seen mark in the engine's settings under a key built from its id; a
 * missing mark counts as not seen.
 */
#include "economy/store/characters/CharacterSeenList.h"

#include "engine/storage/Settings.h"

namespace vg {

bool CharacterSeenList::HasCharacterBeenSeen(const StoreCharacterProduct& product) {
    return engine::Settings::GetInt(KeyPrefix + product.Id, 0) != 0;
}

void CharacterSeenList::SetCharacterSeen(const StoreCharacterProduct& product) {
    engine::Settings::SetInt(KeyPrefix + product.Id, 1);
    engine::Settings::Save();
}

}  // namespace vg
