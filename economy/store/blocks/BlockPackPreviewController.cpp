/*
 * Builds a fresh cube for each pack and steps it through the pack's blocks. UpdatePreview replaces
 * the cube and hooks its animation event to SetNextBlockTexture, which textures the cube and moves
 * the index on.
 */
#include "economy/store/blocks/BlockPackPreviewController.h"

#include "economy/store/blocks/BlockPresentationController.h"
#include "engine/core/Runtime.h"
#include "ui/animation/AnimationEventDispatcher.h"

namespace vg {

void BlockPackPreviewController::UpdatePreview(const StoreBlocksPackProduct& pack) {
    _currentProduct = pack;
    _currentIndex = 0;
    if (auto* cube = _currentCube.Get()) engine::Runtime::Get().Destroy(cube);
    _currentCube.Reset();
    _currentPreviewModel.Reset();
    engine::Entity* cube = engine::Runtime::Get().Instantiate(_blocksPackPreviewTemplate, _objHolder.Get());
    if (!cube) return;
    _currentCube = cube;
    _currentPreviewModel = cube->GetComponentInChildren<BlockPresentationController>(true);
    if (auto* dispatcher = cube->GetComponentInChildren<AnimationEventDispatcher>(true))
        dispatcher->OnAnimationEventRepeatingEvent = [this] { SetNextBlockTexture(); };
    // The first block is applied at once; otherwise the new cube would wait for its first
    // repeating event to get a texture.
    SetNextBlockTexture();
}

void BlockPackPreviewController::SetNextBlockTexture() {
    const auto& blocks = _currentProduct.BlockItems;
    if (blocks.empty()) return;
    if (_currentIndex < 0 || _currentIndex >= static_cast<int>(blocks.size())) _currentIndex = 0;
    const StoreBlockItem& block = blocks[_currentIndex];
    if (auto* cube = _currentPreviewModel.Get())
        cube->SetCubeTextures(block.Texture, block.Texture, block.FaceUVs, {AtlasTiling, AtlasTiling});
    // The index names the block to show next, not the one on the cube: with three blocks it runs
    // 1, 2, 0 after successive calls.
    _currentIndex = _currentIndex + 1 >= static_cast<int>(blocks.size()) ? 0 : _currentIndex + 1;
}

}  // namespace vg
