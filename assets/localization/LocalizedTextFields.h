#pragma once
// Shared body of the components that fill a list of text elements before their first frame,
// in the provider's current language.

#include <string>
#include <vector>

#include "assets/localization/TextElement.h"
#include "engine/core/Object.h"

namespace vg {

struct LocalizedTextPair {
    engine::Ref<TextElement> textField;
    std::string localizationKey;

    const engine::Ref<TextElement>& TextField() const { return textField; }
    const std::string& LocalizationKey() const { return localizationKey; }
};

// Missing elements are skipped with a log line naming their key.
void FillLocalizedTextPairs(const std::vector<LocalizedTextPair>& pairs, const char* tag);

}  // namespace vg
