#pragma once
// A cube whose six faces show one block: each face material takes the block atlas with the
// block's tile of that face.

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"

namespace vg {

class BlockPresentationController : public engine::Component {
public:
    static constexpr const char* _emissiveTexName = "_EmissiveTex";
    static constexpr const char* _emissionValueName = "_Emissive";
    // The renderer's materials: front, top, back, bottom, left, right.
    engine::Ref<engine::MeshRenderer> _fullBlockMeshRenderer;
    std::shared_ptr<engine::Texture2D> _blocksTexture;
    std::shared_ptr<engine::Texture2D> _emissiveTexture;
    std::array<engine::Vector2, 6> _faceUVs{};  // in the renderer's face order
    bool _hasBlock = false;
    engine::Vector2 _mainTextureTilling{1, 1};

    void OnStart() override { ExecuteUpdateOfCubetexture(); }
    void SetCubeTextures(std::shared_ptr<engine::Texture2D> blocksTexture, std::shared_ptr<engine::Texture2D> emissiveTexture,
                         const std::array<engine::Vector2, 6>& faceUVs, engine::Vector2 tiling);
    void SetEmissionValue(float emission);
    void ExecuteUpdateOfCubetexture();
};

}  // namespace vg
