#pragma once
// What both settings windows share: the music and sound switches with their pictures and check
// marks, and the buttons to the feedback window, the outside pages, the more-apps window and
// back. The window for a player without an e-mail account and the signed-in one add their own
// buttons.

#include <memory>
#include <string>
#include <vector>

#include "app/navigation/WindowController.h"
#include "app/navigation/intents/SettingsWindowIntent.h"
#include "app/windows/settings/SettingsHooks.h"
#include "app/windows/settings/SettingsPages.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"

namespace vg {

class BaseSettingsWindowController : public TypedWindowController<SettingsWindowIntent> {
public:
    // Configured.
    engine::Ref<engine::Button> _contactUsButton;
    engine::Ref<engine::Button> _termsOfUseButton;
    engine::Ref<engine::Button> _privacyButton;
    engine::Ref<engine::Button> _socialNetworkButton;
    engine::Ref<engine::Button> _moreAppsButton;
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Toggle> _musicToggle;
    engine::Ref<engine::Toggle> _soundsToggle;
    engine::Ref<engine::Image> _musicIcon;
    engine::Ref<engine::Image> _soundIcon;
    // Index 0 the off picture, index 1 the on picture.
    std::vector<std::shared_ptr<engine::Sprite>> _musicSprites;
    std::vector<std::shared_ptr<engine::Sprite>> _soundSprites;
    engine::Ref<engine::Entity> _musicCheckOn;
    engine::Ref<engine::Entity> _musicCheckOff;
    engine::Ref<engine::Entity> _soundCheckOn;
    engine::Ref<engine::Entity> _soundCheckOff;
    SettingsPages _pages;
    SettingsHooks _hooks;

    void Setup(std::shared_ptr<WindowNavigationIntent> intent) override;

    void SetMusicState(bool isOn);
    void SetSoundsState(bool isOn);

    void OpenContactUs();
    void OpenTermsOfUse();
    void OpenPrivacy();
    void OpenSocialNetwork();
    void OpenMoreApps();
    void Back();

    // The privacy page in the player's language.
    std::string PrivacyUrl() const;

protected:
    // The buttons of the derived window, bound before the switches are set.
    virtual void BindOwnButtons() {}
    static void Navigate(std::shared_ptr<NavigationIntent> intent);
    static void OpenPage(const std::string& url);

private:
    // The pictures and check marks of each switch.
    void ShowMusicState(bool isOn);
    void ShowSoundsState(bool isOn);
    static void ShowPicture(engine::Image* icon, const std::vector<std::shared_ptr<engine::Sprite>>& sprites,
                            bool isOn);
    static void ShowCheck(engine::Entity* on, engine::Entity* off, bool isOn);
};

}  // namespace vg
