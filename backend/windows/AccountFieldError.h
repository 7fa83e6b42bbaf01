#pragma once
// The error line beside an account form's field: its text and its icon shown or hidden together.

#include <functional>
#include <string>

#include "engine/core/Entity.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vg {

struct AccountFieldError {
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> icon;

    // `message` empty keeps the text already there.
    void Show(const std::string& message = {}) {
        if (engine::Text* t = text.Get()) {
            if (!message.empty()) t->text = message;
            t->GetEntity().SetActive(true);
        }
        if (engine::Image* i = icon.Get()) i->SetEnabled(true);
    }
    void Hide() {
        if (engine::Text* t = text.Get()) t->GetEntity().SetActive(false);
        if (engine::Image* i = icon.Get()) i->SetEnabled(false);
    }
    bool IsShown() const {
        const engine::Text* t = text.Get();
        return t && t->GetEntity().ActiveSelf();
    }
};

// The loading window over an account flow.
void ShowAccountLoading(bool shown);

// A flow's callback for a window: runs `method` while the window lives; once it has closed, the
// loading window still comes down.
template <class Window, class... Args>
std::function<void(Args...)> WhileOpen(Window* window, void (Window::*method)(Args...)) {
    return [self = engine::Ref<Window>(window), method](Args... args) {
        if (Window* live = self.Get())
            (live->*method)(args...);
        else
            ShowAccountLoading(false);
    };
}

// Lower case, for comparing the service's texts and sending e-mail addresses.
std::string AccountLowerCase(std::string text);
// The localised text of `key`, or the key itself when no localisation is loaded.
std::string AccountText(const std::string& key);

}  // namespace vg
