#pragma once
// The economy's texts in the player's language; a key reads as itself without a provider.

#include <fmt/format.h>

#include <string>

#include "assets/localization/LocationProvider.h"

namespace vg {

inline std::string LocalizedText(const std::string& key) {
    auto* provider = LocationProvider::Instance();
    return provider ? provider->GetLocalizedString(key) : key;
}

// The text of `key` with `value` in place of its "{0}"; a translation with a broken placeholder
// is shown as it stands.
template <class T>
std::string LocalizedText(const std::string& key, const T& value) {
    std::string text = LocalizedText(key);
    try {
        return fmt::format(fmt::runtime(text), value);
    } catch (const fmt::format_error&) {
        return text;
    }
}

}  // namespace vg
