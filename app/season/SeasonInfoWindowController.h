#pragma once
// The simple windows the seasons and the social gallery open (the past seasons, the player's
// profile): a title, a line of text, and a button that closes the window. The window's id is
// set by the builder of its template.

#include "app/navigation/WindowController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace vg {

class SeasonInfoWindowController : public WindowController {
public:
    WindowId _id = WindowId::None;
    engine::Ref<engine::Text> _messageText;
    engine::Ref<engine::Button> _closeButton;

    WindowId Id() const override { return _id; }
    void Setup(std::shared_ptr<WindowNavigationIntent> intent) override;

private:
    bool _bound = false;
};

}  // namespace vg
