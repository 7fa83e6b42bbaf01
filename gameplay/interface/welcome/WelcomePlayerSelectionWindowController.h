#pragma once
// The welcome character selection: the starting characters as rotating previews, one toggle
// each; confirming equips the chosen one (through WelcomeCharacterChoice) and closes the window.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/navigation/WindowController.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/ToggleGroup.h"
#include "gameplay/character/CharacterConfigData.h"
#include "gameplay/character/CharacterPreviewController.h"
#include "gameplay/interface/welcome/WelcomePlayerSelectionWindowIntent.h"

namespace vg {

class WelcomePlayerSelectionWindowController : public TypedWindowController<WelcomePlayerSelectionWindowIntent> {
public:
    static constexpr const char* ToggleSubstring = "Toggle";
    static constexpr const char* Tag = "[WelcomePlayerSelectionWindowController]";
    // The shader level of detail the previews draw with, and the global value it lives in.
    static constexpr float PreviewLod = 300;
    static constexpr const char* MaximumLodGlobal = "_GlobalMaximumLOD";

    struct PreviewLook {
        float ambientLight;
        engine::Vector4 color;
    };
    static PreviewLook LookOf(bool selected) {
        return selected ? PreviewLook{0.8f, {1, 1, 1, 1}} : PreviewLook{0.5f, {0.67f, 0.51f, 0.79f, 1}};
    }

    // Configured.
    engine::Ref<engine::Button> _confirmationButton;
    engine::Ref<engine::ToggleGroup> _charactersToggleGroup;
    std::vector<std::shared_ptr<const CharacterConfigData>> _charactersConfigList;
    std::vector<engine::Ref<CharacterPreviewController>> _charactersPreviewList;
    // The models' turntables outside the window, removed with it.
    std::vector<engine::Ref<engine::Entity>> _previewStages;
    // Installed by the builder: hides (true) and shows again the scene's picture under the window.
    std::function<void(bool covered)> coverScene;

    WindowId Id() const override { return WindowId::WelcomeAvatarSelection; }
    void Setup(std::shared_ptr<WindowNavigationIntent> intent) override;
    void OnTransitionInFinished() override;
    void OnDestroy() override;

    void SetupCharacters();
    // The character index of the first toggle that is on; none when no toggle is on or its name
    // does not give an index of the list.
    std::optional<int> GetSelectedCharacter() const;
    void SaveSelectedCharacter();
    void CharacterClicked();

    // The index a toggle's object name gives ("Toggle2" gives 2); none when it gives none.
    static std::optional<int> IndexFromToggleName(const std::string& name);

private:
    std::optional<float> _lastLod;
};

}  // namespace vg
