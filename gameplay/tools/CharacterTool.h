#pragma once
// The base of every tool in the player's hand: abilities, range, animations and the rule that
// decides when the next operation may start.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "gameplay/ToolData.h"
#include "vocabulary/BlockType.h"
#include "vocabulary/Vector3i.h"

namespace engine {
class Transform;
}

namespace vg {

class Block;
class Chunk;
class World;
class CharacterSoundController;
class CharacterOverlapTrigger;
class CubeSelectionSign;
class ToolTwoStepController;

class CharacterTool : public engine::Component {
public:
    using BlocksDestroyed = std::function<void(const std::map<BlockType, int>&)>;

    ToolKind _type = ToolKind::None;
    engine::Ref<engine::ClipPlayer> _animation;
    engine::Ref<engine::ParticleSystem> _particle;
    bool _canCreateBlock = false;
    bool _canDestroyBlock = false;
    bool _canContinuousDestroy = false;
    bool _needTargetBlockBeforeStart = true;
    bool _canShootProjectile = false;
    bool _showToolButtons = false;
    float _range = 0;
    float _animPercentToPlayBetweenActions = 0.4f;
    std::string _idleAnimation = "idle";
    std::string _interactAnimation = "interact";
    bool _forceCreate = false;
    bool _forceDestroy = false;

    static constexpr const char* ToolAmbientLightKey = "_ToolAmbientLight";

    virtual void Setup(CharacterSoundController* soundController, CharacterOverlapTrigger* overlapTrigger,
                       CubeSelectionSign* cubeSelectionSign, ToolTwoStepController* twoStepController,
                       engine::Transform* cameraTransform, std::shared_ptr<engine::Texture2D> worldTexture,
                       std::shared_ptr<engine::Texture2D> emissiveWorldTexture);
    virtual bool CreateBlock(World& world, Block& resultBlock, BlockType blockType,
                             std::function<void(Block&)> onBlockCreated);
    virtual engine::Routine DestroyBlock(World& world, Block selectedBlock, BlocksDestroyed onBlocksDestroyed,
                                         uint8_t blockLight);
    virtual bool CanStartOperation(bool waitHalfAnimDuration);
    virtual void PlayLongPressBeginAnimation() {}
    virtual void StopLongPressBeginAnimation() {}
    virtual void Play();

    float AnimationProgress() const;
    void UpdateLight(float light);
    static float ToolAmbientLight();

    ToolKind ToolType() const { return _type; }
    float Range() const { return _range; }
    bool CanCreateBlock() const { return _canCreateBlock; }
    bool CanDestroyBlock() const { return _canDestroyBlock; }
    bool CanShootProjectile() const { return _canShootProjectile; }
    bool ShowToolButtons() const { return _showToolButtons; }
    bool ForceCreate() const { return _forceCreate; }
    bool ForceDestroy() const { return _forceDestroy; }
    bool CanContinuousDestroy() const { return _canContinuousDestroy; }
    bool NeedValidBlockTargetBeforeStart() const { return _needTargetBlockBeforeStart; }
    bool IsInitialized() const { return _isInitialized; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

protected:
    // The routine that re-meshes after a change: waits while a lighting pass runs with chunks still
    // building, then asks the world to relight and re-mesh around the block.
    static engine::Routine RefreshChunk(World& world, Block block);
    void StartRefresh(World& world, const Block& block);
    // Relights `spread` cells around `position` on the world's lighting worker once no pass runs
    // (the routine runs on the routine queue object, or on this tool without one).
    void StartRelight(World& world, const Vector3i& position, int spread);
    // After a chunk of a many-block change: relight around the chunk, mark every chunk the changed
    // box touches for re-meshing.
    static void RefreshChangedChunk(World& world, const Chunk& chunk, const Vector3i& first,
                                    const Vector3i& last);
    // Frames pass while a lighting pass runs with chunks still being built.
    static engine::Routine WaitForChunkWork();
    // Where the tools' world routines run: the routine queue object, else this tool.
    engine::Component& RoutineHost();

    CharacterOverlapTrigger* _overlapTrigger = nullptr;
    CharacterSoundController* _soundController = nullptr;
    bool _hasIdleAnimation = false;
    bool _hasOperationStarted = false;
    CubeSelectionSign* _cubeSelectionSign = nullptr;
    ToolTwoStepController* _twoStepController = nullptr;
    engine::Transform* _characterTransform = nullptr;
    bool _isInitialized = false;
};

}  // namespace vg
