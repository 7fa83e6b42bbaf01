#pragma once
// A window's text element paired with its localisation key; the window refreshes it when it opens
// and when the language changes.

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace vg {

struct WindowText {
    engine::Ref<engine::Text> _textField;
    std::string _localizationKey;
};

}  // namespace vg
