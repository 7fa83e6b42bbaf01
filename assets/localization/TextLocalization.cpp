/*
 * Writes the key's text on creation; if no LocationProvider exists by then, the text becomes
 * empty.
 */
#include "assets/localization/TextLocalization.h"

#include "assets/localization/TextElement.h"
#include "engine/core/Entity.h"

namespace vg {

void TextLocalization::OnCreate() {
    if (auto* text = GetEntity().GetComponent<TextElement>()) SetElementText(*text, _key.Value());
}

}  // namespace vg
