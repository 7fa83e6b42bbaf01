#pragma once
// The character's tools (placing and breaking blocks) as the world controller drives them.

#include <functional>
#include <memory>

#include "vocabulary/ToolKind.h"

namespace engine {
class Material;
}

namespace vg {

class IBlockListener;
class World;

class ICharacterSkills {
public:
    virtual ~ICharacterSkills() = default;
    virtual void Init(World& world, std::shared_ptr<engine::Material> blockMaterial) = 0;
    // The callback the tools invoke when the player is to be respawned; empty clears it.
    virtual void SetRespawnPlayer(std::function<void()> respawn) = 0;
    virtual void RegisterBlockListener(IBlockListener* listener) = 0;
    virtual void UnregisterBlockListener(IBlockListener* listener) = 0;
    virtual ToolKind CurrentToolSelected() const = 0;
};

}  // namespace vg
