#pragma once
// The pickaxe: places and removes one block at a time and shows a small cube of the selected block
// kind on its head.

#include <array>
#include <memory>

#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "gameplay/tools/CharacterTool.h"
#include "vocabulary/bus/IMessageSubscriber.h"
#include "vocabulary/messages/BlockChangedMessage.h"

namespace vg {

class CharacterToolPickaxe : public CharacterTool, public IMessageSubscriber<BlockChangedMessage> {
public:
    enum class CharacterToolPickaxeState {
        FullBlock = 0,
        HalfBlock = 1,
        AsteriskBlock = 2,
        Custom3DModel = 3
    };

    engine::Ref<engine::Entity> _fullBlockMeshRenderer;
    engine::Ref<engine::Entity> _halfBlockMeshRenderer;
    engine::Ref<engine::Entity> _extrudedBlockMeshRenderer;
    engine::Ref<engine::Entity> _customModelParticle;
    std::shared_ptr<engine::Material> _topMaterial, _bottomMaterial, _leftMaterial, _rightMaterial,
        _frontMaterial, _backMaterial;

    void Setup(CharacterSoundController* soundController, CharacterOverlapTrigger* overlapTrigger,
               CubeSelectionSign* cubeSelectionSign, ToolTwoStepController* twoStepController,
               engine::Transform* cameraTransform, std::shared_ptr<engine::Texture2D> worldTexture,
               std::shared_ptr<engine::Texture2D> emissiveWorldTexture) override;
    bool CreateBlock(World& world, Block& resultBlock, BlockType blockType,
                     std::function<void(Block&)> onBlockCreated) override;
    engine::Routine DestroyBlock(World& world, Block selectedBlock, BlocksDestroyed onBlocksDestroyed,
                                 uint8_t blockLight) override;
    void OnMessageReceived(const BlockChangedMessage& message) override;
    void OnDestroy() override;

    using FaceMaterials =
        std::array<std::shared_ptr<engine::Material>, 6>;  // top, bottom, left, right, front, back

    static CharacterToolPickaxeState StateFor(BlockType type);
    // The world's atlas on the six faces of a preview cube.
    static void SetFaceTextures(const FaceMaterials& faces,
                                const std::shared_ptr<engine::Texture2D>& worldTexture,
                                const std::shared_ptr<engine::Texture2D>& emissiveWorldTexture);
    // The kind's atlas tile on each face, its glow, and a see-through left face for foliage.
    static void SetFaceTiles(const FaceMaterials& faces, BlockType type, bool asterisk);
    void ShowPreview(BlockType type);
    CharacterToolPickaxeState PreviewState() const { return _state; }

private:
    CharacterToolPickaxeState _state = CharacterToolPickaxeState::FullBlock;
};

}  // namespace vg
