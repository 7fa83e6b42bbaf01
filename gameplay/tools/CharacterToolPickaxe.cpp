/*
 * Places or removes one block at a time and shows the selected kind in the hand. CreateBlock and
 * DestroyBlock let the block itself accept or reject the change, and give sound, animation and a
 * chunk refresh only on success. A BlockChangedMessage leads through ShowPreview to StateFor,
 * which picks the preview object, and to SetFaceTiles, which points the six face materials at the
 * right tiles. The two static face helpers are shared with the multi-block tool, so a change to
 * them affects both.
 */
#include "gameplay/tools/CharacterToolPickaxe.h"

#include "gameplay/tools/BlockKindRanges.h"
#include "gameplay/tools/CharacterSoundController.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "world/Block.h"
#include "world/BlockBase.h"
#include "world/BlockTypes.h"
#include "world/World.h"

namespace vg {

using State = CharacterToolPickaxe::CharacterToolPickaxeState;

void CharacterToolPickaxe::Setup(CharacterSoundController* soundController,
                                 CharacterOverlapTrigger* overlapTrigger,
                                 CubeSelectionSign* cubeSelectionSign,
                                 ToolTwoStepController* twoStepController, engine::Transform* cameraTransform,
                                 std::shared_ptr<engine::Texture2D> worldTexture,
                                 std::shared_ptr<engine::Texture2D> emissiveWorldTexture) {
    CharacterTool::Setup(soundController, overlapTrigger, cubeSelectionSign, twoStepController,
                         cameraTransform, worldTexture, emissiveWorldTexture);
    // Paired with the Unsubscribe in OnDestroy; without it the bus would keep a reference to a
    // destroyed tool.
    MessageBroadcaster::Instance().Subscribe<BlockChangedMessage>(this);
    SetFaceTextures(
        {_topMaterial, _bottomMaterial, _leftMaterial, _rightMaterial, _frontMaterial, _backMaterial},
        worldTexture, emissiveWorldTexture);
}

void CharacterToolPickaxe::SetFaceTextures(const FaceMaterials& faces,
                                           const std::shared_ptr<engine::Texture2D>& worldTexture,
                                           const std::shared_ptr<engine::Texture2D>& emissiveWorldTexture) {
    for (const auto& m : faces) {
        // Faces without a material are allowed and skipped, here and in SetFaceTiles.
        if (!m) continue;
        m->SetTexture("_MainTex", worldTexture);
        m->SetTexture("_EmissiveTex", emissiveWorldTexture);
    }
}

void CharacterToolPickaxe::OnDestroy() {
    MessageBroadcaster::Instance().Unsubscribe<BlockChangedMessage>(this);
}

bool CharacterToolPickaxe::CreateBlock(World& world, Block& resultBlock, BlockType blockType,
                                       std::function<void(Block&)> onBlockCreated) {
    // A rejected placement returns before any sound, animation or refresh, so the player gets no
    // sign of success.
    if (!resultBlock.Create(blockType, onBlockCreated, true)) return false;
    Play();
    if (_soundController) _soundController->PlayCreateBlock();
    StartRefresh(world, resultBlock);
    return true;
}

engine::Routine CharacterToolPickaxe::DestroyBlock(World& world, Block selectedBlock,
                                                   BlocksDestroyed onBlocksDestroyed, uint8_t blockLight) {
    // Saved first, because after Destroy the block no longer tells which kind was removed.
    BlockType type = selectedBlock.Type();
    if (selectedBlock.Destroy(blockLight)) {
        Play();
        if (_soundController) _soundController->PlayDestroyBlock();
        std::map<BlockType, int> destroyed{{type, 1}};
        if (onBlocksDestroyed) onBlocksDestroyed(destroyed);
        StartRefresh(world, selectedBlock);
    }
    // Yields one frame on success and failure alike, so the routine doesn't finish within the
    // frame it began.
    co_await engine::NextFrame{};
}

State CharacterToolPickaxe::StateFor(BlockType type) {
    // The first match wins, so a kind that fell into two ranges would count as a model before
    // foliage, and as foliage before a half block.
    if (block_kinds::IsModel(type)) return State::Custom3DModel;
    if (block_kinds::IsFoliage(type)) return State::AsteriskBlock;
    if (block_kinds::IsHalfOrMixed(type)) return State::HalfBlock;
    return State::FullBlock;
}

void CharacterToolPickaxe::OnMessageReceived(const BlockChangedMessage& message) {
    ShowPreview(message.BlockTypeSelected);
}

void CharacterToolPickaxe::ShowPreview(BlockType type) {
    _state = StateFor(type);
    // The four tests compare the same _state with different values, so at most one preview object
    // is active. Missing objects are skipped.
    if (auto* e = _fullBlockMeshRenderer.Get()) e->SetActive(_state == State::FullBlock);
    if (auto* e = _halfBlockMeshRenderer.Get()) e->SetActive(_state == State::HalfBlock);
    if (auto* e = _extrudedBlockMeshRenderer.Get()) e->SetActive(_state == State::AsteriskBlock);
    if (auto* e = _customModelParticle.Get()) e->SetActive(_state == State::Custom3DModel);
    SetFaceTiles(
        {_topMaterial, _bottomMaterial, _leftMaterial, _rightMaterial, _frontMaterial, _backMaterial}, type,
        _state == State::AsteriskBlock);
}

void CharacterToolPickaxe::SetFaceTiles(const FaceMaterials& faces, BlockType type, bool asterisk) {
    const BlockBase* base = BlockTypes::Find(type);
    engine::Vector2 none(0);
    // The order must match FaceMaterials: top, bottom, left, right, front, back, since both are
    // read with the same index below. A kind that BlockTypes doesn't know gets offset (0, 0) on
    // all faces.
    const engine::Vector2 tiles[] = {
        base ? base->TextureTopUV() : none,   base ? base->TextureBottomUV() : none,
        base ? base->TextureLeftUV() : none,  base ? base->TextureRightUV() : none,
        base ? base->TextureFrontUV() : none, base ? base->TextureBackUV() : none};
    const bool emissive = type == BlockType::Lamp || type == BlockType::Light;
    for (size_t i = 0; i < faces.size(); ++i) {
        engine::Material* material = faces[i].get();
        if (!material) continue;
        auto& slot = material->textures["_MainTex"];
        slot.offset = tiles[i];
        // 0.0625 is 1/16, so a face shows one sixteenth of the texture's width and height,
        // starting at the tile's offset.
        slot.scale = {0.0625f, 0.0625f};
        material->SetFloat("_Emissive", emissive ? 1.0f : 0.0f);
    }
    // Index 2 is the left face. For foliage its colour gets alpha 0, and other kinds set it back
    // to 1, which is needed because the material is reused from one selection to the next.
    if (const auto& left = faces[2])
        left->SetColor("_Color", asterisk ? engine::Vector4(1, 1, 1, 0) : engine::Vector4(1, 1, 1, 1));
}

}  // namespace vg
