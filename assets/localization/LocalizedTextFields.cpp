/*
 * Resolves each pair's element and writes the text its key has in the provider's language.
 */
#include "assets/localization/LocalizedTextFields.h"

#include "assets/localization/LocalizedText.h"
#include "assets/localization/LocationProvider.h"
#include "engine/core/Log.h"

namespace vg {

void FillLocalizedTextPairs(const std::vector<LocalizedTextPair>& pairs, const char* tag) {
    auto* provider = LocationProvider::Instance();
    for (const auto& pair : pairs) {
        TextElement* element = pair.textField.Get();
        if (!element) {
            engine::Log::Debug(std::string(tag) + " Object is null from key: " + pair.localizationKey);
            continue;
        }
        // Without a provider this "en" has no effect: LocalizedText::Value finds no provider
        // either and returns an empty string, so the element is blanked.
        const std::string language = provider ? provider->GetLanguage() : std::string("en");
        SetElementText(*element, LocalizedText(pair.localizationKey, language).Value());
    }
}

}  // namespace vg
