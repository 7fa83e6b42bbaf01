#pragma once
// The multi-block builder: the player marks two corner cells, sees the box between them and, on
// confirmation, fills the whole box with the selected kind or clears it. A small state machine;
// the confirm and cancel panel and the selection marker show where it stands.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "gameplay/tools/CharacterTool.h"
#include "vocabulary/Vector3i.h"
#include "vocabulary/bus/IMessageSubscriber.h"
#include "vocabulary/messages/BlockChangedMessage.h"
#include "world/Block.h"

namespace vg {

class CharacterToolMultiBlock : public CharacterTool, public IMessageSubscriber<BlockChangedMessage> {
public:
    enum class MultiBlockState {
        WaitingPointA = 0,
        WaitingPointB = 1,
        WaitingConfirmation = 2,
        Building = 3
    };
    enum class BlockPreviewMode { FullBlock = 0, HalfBlock = 1, AsteriskBlock = 2 };

    static constexpr const char* UiKey01 = "ConstructionMultiblockUI 01Key";
    static constexpr const char* UiKey02 = "ConstructionMultiblockUI 02Key";
    static constexpr const char* ErrorPlayerInside = "ConstructionMultiblockError 01Key";
    static constexpr const char* ErrorTooLarge = "ConstructionMultiblockError 02Key";
    static constexpr const char* ErrorModelKind = "ConstructionMultiblockError 03Key";
    static constexpr const char* ErrorWaterKind = "ConstructionMultiblockError 04Key";

    float _maxBuildSize = 0;
    std::vector<engine::Ref<engine::Entity>> _fullBlocksPreview;
    std::vector<engine::Ref<engine::Entity>> _halfBlocksPreview;
    std::vector<engine::Ref<engine::Entity>> _asteriskBlocksPreview;
    std::string _errorSoundKey;
    std::shared_ptr<engine::Material> _topMaterial, _bottomMaterial, _leftMaterial, _rightMaterial,
        _frontMaterial, _backMaterial;
    std::function<void(MultiBlockState)> OnStateChanged;

    void Setup(CharacterSoundController* soundController, CharacterOverlapTrigger* overlapTrigger,
               CubeSelectionSign* cubeSelectionSign, ToolTwoStepController* twoStepController,
               engine::Transform* cameraTransform, std::shared_ptr<engine::Texture2D> worldTexture,
               std::shared_ptr<engine::Texture2D> emissiveWorldTexture) override;
    bool CanStartOperation(bool waitHalfAnimDuration) override;
    bool CreateBlock(World& world, Block& resultBlock, BlockType blockType,
                     std::function<void(Block&)> onBlockCreated) override;
    engine::Routine DestroyBlock(World& world, Block selectedBlock, BlocksDestroyed onBlocksDestroyed,
                                 uint8_t blockLight) override;
    void Confirm();
    void Cancel();
    void OnMessageReceived(const BlockChangedMessage& message) override;

    // Kinds a box may be filled with (Air clears).
    static bool IsSupported(BlockType type);
    static BlockPreviewMode PreviewModeFor(BlockType type);
    // The marker box relative to corner A's cell.
    static engine::Bounds BoxBounds(const Vector3i& a, const Vector3i& b);

    MultiBlockState State() const { return _state; }
    const Vector3i& PointA() const { return _pointA; }
    const Vector3i& PointB() const { return _pointB; }
    bool IsCreationFlow() const { return _isCreationFlow; }
    BlockType BuildType() const { return _blockType; }
    const engine::Bounds& Bounds() const { return _bounds; }
    BlockPreviewMode PreviewMode() const { return _previewMode; }

    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void SetState(MultiBlockState state);
    void Feedback(const std::string& key);
    void Refuse(const std::string& key);
    // Corner B within reach of corner A; refuses (with its reason) a box that is too large.
    bool PickCornerB(const Block& cell);
    engine::Routine BuildProcess(World& world, bool create, BlockType type);
    void ShowMarker();
    // A world cell a corner may take: inside the world, below its top layer.
    static bool IsCornerCell(const Block& cell);

    MultiBlockState _state = MultiBlockState::WaitingPointA;
    Vector3i _pointA{0, 0, 0};
    Vector3i _pointB{0, 0, 0};
    Block _blockA;
    BlockType _blockType = BlockType::Air;
    bool _isCreationFlow = true;
    engine::Bounds _bounds;
    BlockPreviewMode _previewMode = BlockPreviewMode::FullBlock;
    World* _world = nullptr;
};

}  // namespace vg
