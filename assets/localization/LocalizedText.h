#pragma once
// A key with the language it is read in.

#include <string>

namespace vg {

class LocalizedText {
public:
    LocalizedText() = default;
    LocalizedText(std::string key, std::string language)
        : _key(std::move(key)), _language(std::move(language)) {}

    const std::string& Key() const { return _key; }
    const std::string& Language() const { return _language; }
    // The provider's text for the key in that language; empty when there is no provider.
    std::string Value() const;

    std::string _key;
    std::string _language;
};

}  // namespace vg
