/*
 * Builds the tools of both views once in SetupTools, then shows one of them at a time. EnableTool
 * searches the set chosen by the view flag and considers only entries whose instance exists, so
 * SetupTools has to run first. A change of view looks up the same kind in the other set.
 * UpdateLight eases the current tool's brightness towards that of the block the player stands
 * over.
 */
#include "gameplay/tools/CharacterToolsController.h"

#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "gameplay/tools/CharacterTool.h"
#include "world/Block.h"

namespace vg {

void CharacterToolsController::SetupTools(std::function<void(ToolKind)> onToolSelected,
                                          CubeSelectionSign* cubeSelectionSign,
                                          CharacterSoundController* soundController,
                                          engine::Transform* characterTransform,
                                          std::shared_ptr<engine::Texture2D> worldTexture,
                                          std::shared_ptr<engine::Texture2D> emissiveWorldTexture,
                                          ToolKind toolToTry) {
    // Stored before the tools are made, because EnableTool below already announces the starting
    // tool through it.
    _onToolSelected = std::move(onToolSelected);
    auto& rt = engine::Runtime::Get();
    for (ToolsController* set : {&_firstPersonTools, &_thirdPersonTools}) {
        for (ToolData& data : set->_tools) {
            engine::Entity* instance = rt.Instantiate(data._characterTool);
            if (!instance) continue;
            if (auto* anchor = set->_anchor.Get()) instance->SetParent(anchor, false);
            // Instances start hidden and EnableTool shows the chosen one. The search on the next
            // line passes true so that it also finds components on this inactive entity.
            instance->SetActive(false);
            CharacterTool* tool = instance->GetComponentInChildren<CharacterTool>(true);
            data.ToolInstance = tool;
            if (tool)
                tool->Setup(soundController, _overlapTrigger.Get(), cubeSelectionSign,
                            _toolTwoStepController.Get(), characterTransform, worldTexture,
                            emissiveWorldTexture);
        }
    }
    EnableTool(toolToTry != ToolKind::None ? toolToTry : _defautType);
    _currentLight = _targetLight = 1;
    if (auto* tool = _currentTool.Get()) tool->UpdateLight(1);
}

bool CharacterToolsController::EnableTool(ToolKind kind) {
    ToolsController& set = _useFirstPersonTool ? _firstPersonTools : _thirdPersonTools;
    CharacterTool* next = nullptr;
    for (ToolData& data : set._tools)
        if (data._toolType == kind && data.ToolInstance) {
            next = data.ToolInstance.Get();
            break;
        }
    // When the wanted tool is already the current one it is not switched off, so choosing it again
    // does not make it blink.
    if (auto* current = _currentTool.Get(); current && current != next) current->GetEntity().SetActive(false);
    // A kind the set lacks leaves the old tool current, put away; the choice is announced anyway.
    if (next) {
        _currentTool = next;
        next->GetEntity().SetActive(true);
    }
    if (_onToolSelected) _onToolSelected(kind);
    return next != nullptr;
}

void CharacterToolsController::ChangeCharacterView(bool isFirstPerson) {
    // The flag has to change first, as EnableTool picks its set by it. If the new set lacks the
    // kind, the old view's tool is shown again instead of leaving the hand empty.
    _useFirstPersonTool = isFirstPerson;
    if (auto* current = _currentTool.Get()) {
        ToolKind kind = current->ToolType();
        current->GetEntity().SetActive(false);
        if (!EnableTool(kind)) current->GetEntity().SetActive(true);
    }
}

void CharacterToolsController::ChangeThirdPersonAnchor(engine::Entity* toolParent) {
    // Only the anchor moves. The third-person tools were parented to it in SetupTools and come
    // along.
    if (auto* anchor = _thirdPersonTools._anchor.Get(); anchor && toolParent)
        anchor->SetParent(toolParent, false);
}

bool CharacterToolsController::IsToolPickAxeType() const {
    auto* tool = _currentTool.Get();
    return tool && (tool->ToolType() == ToolKind::Pickaxe || tool->ToolType() == ToolKind::RobotHand);
}

void CharacterToolsController::UpdateLight(const Block& standingOverBlock, float deltaTime) {
    // Block light runs from 0 to 255 and is scaled to 0..1, so 51 becomes 0.2. Over a WorldBound
    // block the shown brightness stays as it was.
    _targetLight = standingOverBlock.Light() / 255.0f;
    if (standingOverBlock.Type() == BlockType::WorldBound) return;
    // Moves a share of the remaining gap: with a frame of 0.02 s that is a fifth, so 1 heading for
    // 0.5 becomes 0.9.
    _currentLight = engine::Mathf::Lerp(_currentLight, _targetLight, 10 * deltaTime);
    if (auto* tool = _currentTool.Get()) tool->UpdateLight(_currentLight);
}

}  // namespace vg
