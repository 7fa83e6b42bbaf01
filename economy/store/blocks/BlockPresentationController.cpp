/*
 * Keeps a block's textures and face offsets and writes them to the six face materials of a cube.
 * SetCubeTextures stores the data and applies it, and OnStart applies it again.
 */
#include "economy/store/blocks/BlockPresentationController.h"

namespace vg {

void BlockPresentationController::SetCubeTextures(std::shared_ptr<engine::Texture2D> blocksTexture,
                                                  std::shared_ptr<engine::Texture2D> emissiveTexture,
                                                  const std::array<engine::Vector2, 6>& faceUVs,
                                                  engine::Vector2 tiling) {
    _blocksTexture = std::move(blocksTexture);
    _emissiveTexture = std::move(emissiveTexture);
    _faceUVs = faceUVs;
    _hasBlock = true;
    _mainTextureTilling = tiling;
    ExecuteUpdateOfCubetexture();
}

void BlockPresentationController::ExecuteUpdateOfCubetexture() {
    engine::MeshRenderer* renderer = _fullBlockMeshRenderer.Get();
    // OnStart can come before any block was set; the call then leaves the materials as they are.
    if (!renderer || !_blocksTexture || !_hasBlock) return;
    for (size_t face = 0; face < 6; ++face) {
        auto material = renderer->InstanceMaterial(face);
        if (!material) continue;
        material->SetTexture("_MainTex", _blocksTexture);
        material->SetTexture(_emissiveTexName, _emissiveTexture);
        // Offset picks the tile and scale its size: with offset 0.125 and scale 0.0625, face
        // coordinates from 0 to 1 sample the atlas from 0.125 to 0.1875 on that axis.
        material->textures["_MainTex"].offset = _faceUVs[face];
        material->textures["_MainTex"].scale = _mainTextureTilling;
    }
    SetEmissionValue(0);
}

void BlockPresentationController::SetEmissionValue(float emission) {
    engine::MeshRenderer* renderer = _fullBlockMeshRenderer.Get();
    if (!renderer) return;
    for (size_t face = 0; face < 6; ++face)
        if (auto material = renderer->InstanceMaterial(face)) material->SetFloat(_emissionValueName, emission);
}

}  // namespace vg
