/*
 * Looks up localised texts, fills in their "{0}" and builds the remaining-retries line from both
 * steps.
 */
#include "gameplay/interface/starhunt/windows/StarHuntTexts.h"

#include "assets/localization/LocationProvider.h"

namespace vg {

std::string StarHuntTexts::Get(const std::string& key) {
    auto* provider = LocationProvider::Instance();
    // Without a provider the key itself is shown.
    return provider ? provider->GetLocalizedString(key) : key;
}

std::string StarHuntTexts::Format(const std::string& text, const std::string& value) {
    std::string out = text;
    // The search resumes after the inserted value, so a value that contains "{0}" is not expanded
    // again and the loop ends.
    for (size_t at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + value.size()))
        out.replace(at, 3, value);
    return out;
}

std::string StarHuntTexts::RemainingRetries(int remaining) {
    if (remaining < 1) return {};
    // The tag travels with the number: 3 goes in as "<#FFC700>3" and comes out below as
    // "<color=#FFC700>3".
    std::string text =
        Format(Get(remaining == 1 ? SingularKey : PluralKey), ColorTag + std::to_string(remaining));
    // The short colour tag is written out in the form the text renderer reads.
    const std::string shortTag = ColorTag, longTag = "<color=#FFC700>";
    for (size_t at = text.find(shortTag); at != std::string::npos;
         at = text.find(shortTag, at + longTag.size()))
        text.replace(at, shortTag.size(), longTag);
    return text;
}

}  // namespace vg
