#pragma once
// The HUD button that asks for the first/third person switch. It keeps its own flag for the icon.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace vg {

class PerspectiveChangerController : public engine::Component {
public:
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _buttonImage;
    std::shared_ptr<engine::Sprite> _firstPersonSprite;
    std::shared_ptr<engine::Sprite> _thirdpersonSprite;

    void Setup();
    void ChangePerspective();
    bool IsFirstPerson() const { return _isFirstPerson; }

private:
    bool _isFirstPerson = true;
    bool _bound = false;
};

}  // namespace vg
