#pragma once
// Makes the first- and third-person instance of every configured tool and switches between them.
// Exactly one instance is active: the current one.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"
#include "gameplay/ToolData.h"

namespace vg {

class Block;
class CharacterTool;
class CharacterSoundController;
class CharacterOverlapTrigger;
class CubeSelectionSign;
class ToolTwoStepController;

struct ToolsController {
    std::vector<ToolData> _tools;
    engine::Ref<engine::Entity> _anchor;
};

class CharacterToolsController {
public:
    ToolsController _firstPersonTools;
    ToolsController _thirdPersonTools;
    ToolKind _defautType = ToolKind::Pickaxe;
    engine::Ref<CharacterOverlapTrigger> _overlapTrigger;
    engine::Ref<ToolTwoStepController> _toolTwoStepController;

    void SetupTools(std::function<void(ToolKind)> onToolSelected, CubeSelectionSign* cubeSelectionSign,
                    CharacterSoundController* soundController, engine::Transform* characterTransform,
                    std::shared_ptr<engine::Texture2D> worldTexture,
                    std::shared_ptr<engine::Texture2D> emissiveWorldTexture,
                    ToolKind toolToTry = ToolKind::None);
    // Puts the current tool away and takes out the set's tool of that kind; false when the set
    // has none (the old tool stays current, put away). The callback hears of the choice either way.
    bool EnableTool(ToolKind kind);
    void ChangeCharacterView(bool isFirstPerson);
    void ChangeThirdPersonAnchor(engine::Entity* toolParent);
    bool IsToolPickAxeType() const;
    void UpdateLight(const Block& standingOverBlock, float deltaTime);
    CharacterTool* CurrentTool() const { return _currentTool.Get(); }
    bool UsesFirstPersonTools() const { return _useFirstPersonTool; }
    float CurrentLight() const { return _currentLight; }

private:
    float _targetLight = 1;
    float _currentLight = 1;
    engine::Ref<CharacterTool> _currentTool;
    bool _useFirstPersonTool = true;
    std::function<void(ToolKind)> _onToolSelected;
};

}  // namespace vg
