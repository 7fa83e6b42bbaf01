#pragma once
// The UI text element the localised components fill: the engine's text, markup included.

#include <string>

#include "engine/ui/Text.h"

namespace vg {

using TextElement = engine::Text;

inline void SetElementText(TextElement& element, std::string text) {
    element.text = std::move(text);
    element.SetVerticesDirty();
}

}  // namespace vg
