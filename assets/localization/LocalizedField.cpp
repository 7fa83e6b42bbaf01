/*
 * Looks up the key in the provider's current language and writes the text into the element, if the
 * reference still resolves to one.
 */
#include "assets/localization/LocalizedField.h"

#include "assets/localization/LocationProvider.h"
#include "engine/core/Log.h"

namespace vg {

void LocalizedField::UpdateLocalizedText(LocationProvider& provider) {
    TextElement* element = _textField.Get();
    if (!element) {
        engine::Log::Debug("[LocalizedField] Object is null from key: " + _localizationKey);
        return;
    }
    SetElementText(*element, provider.GetLocalizedString(_localizationKey));
}

}  // namespace vg
