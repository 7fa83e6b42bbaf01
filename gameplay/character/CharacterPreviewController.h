/*
 * Declares the preview component, which keeps the requested character apart from the model built
 * for it. The request survives disabling, while the model references are replaced on each update.
 */
#pragma once
// A rotatable character model in the store, purchase and welcome windows. Its model's animation
// state is its own: a preview never touches the player's.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/ui/EventHandlers.h"

namespace vg {

class PlayerAmbientLightController;
class PlayerBaseAnimationController;
class PlayerModelRendersHolder;

class CharacterPreviewController : public engine::Component, public engine::IDragHandler {
public:
    // Has no default constructor, so the stored request is an optional that stays empty until the
    // first UpdateCharacter.
    struct CharacterPreviewViewModel {
        CharacterPreviewViewModel(std::string modelTemplate, bool canFly)
            : ModelTemplate(std::move(modelTemplate)), CanFly(canFly) {}
        std::string ModelTemplate;
        bool CanFly;
    };

    // The node that OnDrag turns; its rotation returns to identity on clearing and disabling.
    engine::Ref<engine::Entity> _characterPreviewParent;
    // New models are instantiated under this entity.
    engine::Ref<engine::Entity> _characterHolder;
    // Drag distance per unit of rotation; zero switches dragging off and avoids a division by
    // zero.
    float _rotationSensitivity = 5;

    void UpdateCharacter(const CharacterPreviewViewModel& viewModel);
    void ChangeAmbientLight(float light);
    void ChangeShaderMainColor(const engine::Vector4& color);
    void OnDrag(engine::PointerEventData& data) override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Entity* CharacterModel() const { return _characterModel.Get(); }
    PlayerBaseAnimationController* CharacterAnimator() const { return _characterAnimator.Get(); }

private:
    void Clear();

    engine::Ref<engine::Entity> _characterModel;
    engine::Ref<PlayerModelRendersHolder> _characterRenders;
    // Empty when no model is shown or the model has no such component, so check it before use.
    engine::Ref<PlayerBaseAnimationController> _characterAnimator;
    engine::Ref<PlayerAmbientLightController> _characterAmbientLightController;
    std::optional<CharacterPreviewViewModel> _currentPreviewViewModel;
};

}  // namespace vg
