#pragma once
// Turns touch gestures on the world into block work with the current tool: a tap places, a long
// press removes, a drag moves the selection marker. Announces what changed on the bus and to the
// registered block listeners, and reports the block kinds over, at and below the player.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "gameplay/input/VoxelInputEvents.h"
#include "gameplay/tools/CharacterToolsController.h"
#include "vocabulary/bus/IMessageSubscriber.h"
#include "vocabulary/messages/ChangeBlockMessage.h"
#include "vocabulary/messages/ChangeToolMessage.h"
#include "vocabulary/messages/WorldCreationFinishedMessage.h"
#include "world/Block.h"
#include "world/controller/ICharacterSkills.h"
#include "world/models/Custom3DModel.h"

namespace vg {

class CharacterSoundController;
class CubeSelectionSign;
class IBlockListener;
class LongPressFeedBackController;
class MultiBlockToolAreaController;
class World;

class CharacterSkills : public engine::Component,
                        public ICharacterSkills,
                        public IMessageSubscriber<ChangeToolMessage>,
                        public IMessageSubscriber<ChangeBlockMessage>,
                        public IMessageSubscriber<WorldCreationFinishedMessage> {
public:
    static constexpr int PickLayerMask = (1 << 0) | (1 << 8);

    engine::Ref<CharacterSoundController> _soundController;
    engine::Ref<engine::Entity> _faceMarker;
    engine::Ref<VoxelInputEvents> _characterEvents;
    engine::Ref<LongPressFeedBackController> _longPressFeedBackController;
    CharacterToolsController _toolsController;
    engine::Ref<CubeSelectionSign> _cubeSelectionSign;
    engine::Ref<engine::Entity> _motorTransform;  // the player's feet
    engine::Ref<MultiBlockToolAreaController> _multiBlockToolAreaController;
    engine::Ref<engine::Camera> _camera;  // none: the main camera
    // The tool to start with; None: the player-scene intent's tool to try, else the default kind.
    ToolKind _toolToTry = ToolKind::None;

    std::function<void()> RespawnPlayer;
    std::function<void(engine::Vector3, bool)> PlayInteraction;
    std::function<void(BlockType)> OnBlockOverPlayerChanged;
    std::function<void(BlockType)> OnBlockBelowPlayerChanged;
    std::function<void(BlockType)> OnPlayerKneesBlockTypeChanged;

    // --- world controller ---
    void Init(World& world, std::shared_ptr<engine::Material> blockMaterial) override;
    void SetRespawnPlayer(std::function<void()> respawn) override { RespawnPlayer = std::move(respawn); }
    void RegisterBlockListener(IBlockListener* listener) override;
    void UnregisterBlockListener(IBlockListener* listener) override;
    ToolKind CurrentToolSelected() const override;
    float ToolRange() const;

    // The confirm and cancel buttons: they reach the multi-block tool only while it is current.
    void ConfirmToolAction();
    void CancelToolAction();

    void EnterFirstPerson(engine::Entity* toolParent);
    void EnterThirdPerson(engine::Entity* toolParent);
    void UpdateThirdPersonToolsAnchor(engine::Entity* toolParent);

    void OnMessageReceived(const ChangeToolMessage& message) override;
    void OnMessageReceived(const ChangeBlockMessage& message) override;
    void OnMessageReceived(const WorldCreationFinishedMessage& message) override;

    // --- gestures ---
    void Tap(engine::Vector2 position);
    void LongPressProgress(float progress);
    void LongPressCallback(VoxelInputEvents::LongPressState state, engine::Vector2 position);
    void Drag(engine::Vector2 position);
    void CreateBlock(engine::Vector2 position);
    void DestroyBlock(engine::Vector2 position);
    // The cell under the screen position, or the cell in front of the hit face; a detached
    // block of kind Unknown when the ray finds nothing usable.
    Block GetBlock(engine::RaycastHit& hit, engine::Vector2 position, bool getNearestNeighbor,
                   bool creationFlow);

    // --- state ---
    BlockType CurrentBlockSelected() const { return _currentBlockSelected; }
    BlockVolume LastBlockVolume() const { return _blockVolume; }
    bool ProcessingLongPress() const { return _processLongPress; }
    CharacterToolsController& ToolsController() { return _toolsController; }

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    bool IsValidTarget(engine::Vector2 position);
    void OnToolSelected(ToolKind kind);
    void AnnounceCreated(BlockType type);
    void AnnounceDestroyed(const std::map<BlockType, int>& destroyed);
    engine::Camera* PickCamera() const;
    engine::Vector3 MotorPosition() const;

    World* _world = nullptr;
    engine::RaycastHit _hit;
    bool _processLongPress = false;
    bool _worldCreated = false;
    std::vector<IBlockListener*> _blockListeners;
    float _minDistanceToCreateBlock = 1.5f;
    Block _nearestNeighborBlock;
    BlockType _currentBlockSelected = BlockType::Block_001;
    engine::Vector3 _selectedBlockPosition{0};
    engine::Vector3 _collisionPoint{0};
    BlockVolume _blockVolume = BlockVolume::Full;
    BlockType _currentBlockOverPlayerType = BlockType::Unknown;
    BlockType _currentBlockBellowPlayerType = BlockType::Unknown;
    BlockType _currentBlockOnPleyrKnees = BlockType::Unknown;
    std::shared_ptr<engine::Material> _blockMaterial;
    engine::Ref<Custom3DModel> _selected3DModel;  // the model hit by the last pick
    bool _eventsBound = false;
};

}  // namespace vg
