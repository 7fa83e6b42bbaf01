/*
 * Drives the material's dissolve value from 0 to just past 1 at _speed per second, then
 * deactivates the entity; Play has to activate it again because the last run left it inactive.
 */
#include "world/effects/EnergyFieldFX.h"

#include "engine/core/Entity.h"
#include "engine/core/Time.h"

namespace vg {

bool EnergyFieldFX::Play() {
    if (_animating) return false;
    GetEntity().SetActive(true);
    _progress = 0;
    if (_material) _material->SetFloat(kDissolved, 0);
    _animating = true;
    return true;
}

void EnergyFieldFX::OnFrame() {
    if (!_animating) return;
    _progress += _speed * engine::Time::DeltaTime();
    if (_material) _material->SetFloat(kDissolved, _progress);
    if (_progress > 1) {
        _animating = false;
        GetEntity().SetActive(false);
    }
}

}  // namespace vg
