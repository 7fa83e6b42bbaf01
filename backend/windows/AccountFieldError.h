#pragma once
// The error line beside an account form's field: its text and its icon shown or hidden together.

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

// Lower case, for comparing the service's texts and sending e-mail addresses.
std::string AccountLowerCase(std::string text);
// The localised text of `key`, or the key itself when no localisation is loaded.
std::string AccountText(const std::string& key);

}  // namespace vg
