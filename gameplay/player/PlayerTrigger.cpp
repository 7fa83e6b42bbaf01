/*
 * Passes teleports on to the player controller and keeps a flag that tells whether the character's
 * box overlaps a collider of a given name.
 */
#include "gameplay/player/PlayerTrigger.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "gameplay/player/PlayerController.h"

namespace vg {

void PlayerTrigger::TeleportPlayer(const engine::Vector3& position) {
    // Without a player controller the teleport is dropped silently.
    if (auto* player = _playerController.Get()) player->TeleportPlayer(position);
}

void CharacterOverlapTrigger::OnCreate() {
    _isInsideCollider = false;
    if (!_box) _box = GetEntity().GetComponent<engine::BoxCollider>();
}

bool CharacterOverlapTrigger::BoxOverlaps(engine::Collider& other) {
    engine::Bounds b = other.GetBounds();
    auto found = engine::Physics::OverlapBox(b.center, b.extents);
    engine::Collider* mine = _box.Get();
    // Only the pointer is compared, so other colliders in the same space do not count. With no box
    // the answer is false.
    return mine && std::find(found.begin(), found.end(), mine) != found.end();
}

void CharacterOverlapTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.GetEntity().GetName() != _objectTriggerName) return;
    if (BoxOverlaps(other)) _isInsideCollider = true;
}

void CharacterOverlapTrigger::OnTriggerExit(engine::Collider& other) {
    if (other.GetEntity().GetName() != _objectTriggerName) return;
    // An exit event alone does not clear the flag: the overlap is queried again, and the flag
    // stays set while the box still touches the area.
    if (!BoxOverlaps(other)) _isInsideCollider = false;
}

}  // namespace vg
