/*
 * Runs the selection window from its transition to the confirmed choice. Setup prepares the button
 * and the global shader detail, the end of the transition shows the toggles and fills the
 * previews, and a click recolours the previews and enables the button. The chosen character is not
 * stored here: it is worked out from the name of the active toggle, whose number indexes both the
 * config list and the preview list, so the two lists and the toggle names must keep the same
 * order.
 */
#include "gameplay/interface/welcome/WelcomePlayerSelectionWindowController.h"

#include <charconv>

#include "app/navigation/NavigationManager.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/render/Shader.h"
#include "engine/ui/Toggle.h"
#include "gameplay/interface/welcome/WelcomeCharacterChoice.h"
#include "vocabulary/Logger.h"

namespace vg {

void WelcomePlayerSelectionWindowController::Setup(std::shared_ptr<WindowNavigationIntent> intent) {
    TypedWindowController::Setup(std::move(intent));
    // The toggles stay hidden until OnTransitionInFinished, and the button stays disabled until
    // CharacterClicked.
    if (auto* group = _charactersToggleGroup.Get()) group->GetEntity().SetActive(false);
    if (auto* confirm = _confirmationButton.Get()) {
        confirm->onClick.AddListener([this] { SaveSelectedCharacter(); });
        confirm->interactable = false;
    }
    // The old value must be read before it is overwritten, since OnDestroy puts it back for the
    // rest of the game.
    _lastLod = engine::Shader::GetGlobalFloat(MaximumLodGlobal);
    engine::Shader::SetGlobalFloat(MaximumLodGlobal, PreviewLod);
}

void WelcomePlayerSelectionWindowController::OnTransitionInFinished() {
    TypedWindowController::OnTransitionInFinished();
    if (auto* group = _charactersToggleGroup.Get()) group->GetEntity().SetActive(true);
    // Covered only now, so the scene stays visible under the window during the transition;
    // OnDestroy uncovers it.
    if (coverScene) coverScene(true);
    SetupCharacters();
}

void WelcomePlayerSelectionWindowController::OnDestroy() {
    engine::Shader::SetGlobalFloat(MaximumLodGlobal, _lastLod.value_or(0));
    for (auto& stage : _previewStages)
        if (auto* entity = stage.Get()) engine::Runtime::Get().Destroy(entity);
    if (coverScene) coverScene(false);
}

void WelcomePlayerSelectionWindowController::SetupCharacters() {
    // Config and preview are paired by index. The shorter list ends the loop, and a pair with
    // either side missing is skipped.
    for (size_t i = 0; i < _charactersConfigList.size() && i < _charactersPreviewList.size(); ++i) {
        const auto& config = _charactersConfigList[i];
        if (auto* preview = _charactersPreviewList[i].Get(); preview && config)
            preview->UpdateCharacter({config->ModelTemplate(), config->CanFly()});
    }
}

std::optional<int> WelcomePlayerSelectionWindowController::IndexFromToggleName(const std::string& name) {
    std::string rest;
    const std::string needle = ToggleSubstring;
    // Cuts out each occurrence of the needle and joins what is left: "Toggle2" leaves "2", and
    // "1Toggle2" would leave "12".
    for (size_t i = 0; i < name.size();) {
        if (name.compare(i, needle.size(), needle) == 0) {
            i += needle.size();
        } else {
            rest += name[i++];
        }
    }
    int value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    // from_chars stops at the first character that is not a digit, so the end check refuses "2b"
    // although 2 was read. A number too large for int comes back as an error, and "-1" parses but
    // is refused as negative.
    if (rest.empty() || error != std::errc() || end != rest.data() + rest.size() || value < 0) return std::nullopt;
    return value;
}

std::optional<int> WelcomePlayerSelectionWindowController::GetSelectedCharacter() const {
    auto* group = _charactersToggleGroup.Get();
    if (!group) return std::nullopt;
    const auto active = group->ActiveToggles();
    if (active.empty()) return std::nullopt;
    const std::string& name = active.front()->GetEntity().GetName();
    const auto index = IndexFromToggleName(name);
    if (!index) {
        Logger::Log(Tag, "Toggle \"" + name + "\" names no character: refused");
        return std::nullopt;
    }
    // The range is tested before the list is indexed. With 3 configs, "Toggle2" passes and
    // "Toggle3" is refused; an empty config slot is refused too.
    if (*index >= static_cast<int>(_charactersConfigList.size()) || !_charactersConfigList[*index]) {
        Logger::Log(Tag, "Toggle \"" + name + "\" is past the " + std::to_string(_charactersConfigList.size()) +
                             " characters: refused");
        return std::nullopt;
    }
    return index;
}

void WelcomePlayerSelectionWindowController::CharacterClicked() {
    if (auto* confirm = _confirmationButton.Get()) confirm->interactable = true;
    const auto selected = GetSelectedCharacter();
    for (size_t i = 0; i < _charactersPreviewList.size(); ++i) {
        auto* preview = _charactersPreviewList[i].Get();
        if (!preview) continue;
        // With no valid selection the comparison is false for each preview, so they all take the
        // unselected look.
        const PreviewLook look = LookOf(selected && static_cast<size_t>(*selected) == i);
        preview->ChangeAmbientLight(look.ambientLight);
        preview->ChangeShaderMainColor(look.color);
    }
}

void WelcomePlayerSelectionWindowController::SaveSelectedCharacter() {
    const auto selected = GetSelectedCharacter();
    if (!selected) return;
    // GetSelectedCharacter has already checked the range and the config pointer, so this access
    // needs no check of its own.
    const std::string characterId = _charactersConfigList[*selected]->CharacterId();
    if (auto* group = _charactersToggleGroup.Get()) group->GetEntity().SetActive(false);
    if (WelcomeCharacterChoice* choice = WelcomeCharacterChoice::Instance())
        choice->Choose(characterId);
    else
        Logger::Log(Tag, "No welcome choice keeper: " + characterId + " not kept");
    // The window closes whether or not the welcome was completed; a choice still pending is
    // retried by WelcomeCharacterChoice.
    if (NavigationManager* navigation = NavigationManager::Instance()) navigation->Back();
}

}  // namespace vg
