#pragma once
// The translucent box around the block being worked on (or a multi-block box): coloured by what
// happens, faded out a second later, dissolved when a build ends.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Bounds.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"

namespace vg {

class Block;

class CubeSelectionSign : public engine::Component {
public:
    enum class SelectionType { Normal = 0, Deletion = 1, Error = 2 };

    float _fadeOutSpeed = 0.1f;
    float _dissolveOutSpeed = 0.1f;
    float _highlightFadeInSpeed = 0.1f;
    float _highlightFadeOutSpeed = 0.05f;
    engine::Ref<engine::BoxCollider> _boxCollider;
    engine::Vector4 _defaultColor{1, 1, 1, 0.5f};
    engine::Vector4 _errorColor{1, 0, 0, 0.5f};
    engine::Vector4 _deletionColor{1, 0.5f, 0, 0.5f};
    engine::Ref<engine::Entity> _lightning;  // edge lines shown for deletions
    std::shared_ptr<engine::Material> _frontBackMaterial;
    std::shared_ptr<engine::Material> _rightLeftMaterial;
    std::shared_ptr<engine::Material> _topBottomMaterial;

    void Setup(const Block& referenceBlock, SelectionType type,
               std::optional<engine::Bounds> bounds = std::nullopt, bool collision = false);
    void EnableLightning();
    void DissolveOut();

    const engine::Vector4& CurrentColor() const { return _color; }

    void OnCreate() override;
    void OnStart() override;

private:
    engine::Routine FadeOutTicks();
    engine::Routine Dissolve();
    void ForFaces(const std::function<void(engine::Material&)>& action) const;
    void SetLinesAlpha(float alpha);

    std::vector<std::shared_ptr<engine::Material>> _allLightningMaterials;
    engine::Vector4 _color{1, 1, 1, 1};
    engine::RoutineHandle _fade;
};

}  // namespace vg
