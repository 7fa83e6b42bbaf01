#pragma once
// The localisation table asset: the supported language codes (the column order) and one entry
// per key with one text per language.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace vg {

struct LocalizationEntry {
    std::string _key;
    std::vector<std::string> _value;  // one text per supported language, same order

    const std::string& Key() const { return _key; }
    const std::vector<std::string>& Value() const { return _value; }
};

class LocalizationData {
public:
    std::string _localizationCollectionPath = "LocalizationCollectionPath";
    std::vector<std::string> _supportedLanguages;
    std::vector<LocalizationEntry> _data;

    const std::string& LocalizationCollectionPath() const { return _localizationCollectionPath; }
    const std::vector<std::string>& SupportedLanguages() const { return _supportedLanguages; }
    const std::vector<LocalizationEntry>& Data() const { return _data; }

    // Sets the languages and clears the entries.
    void AddLanguages(std::vector<std::string> languages);
    // Appends the entry when it has exactly one text per language; else logs and adds nothing.
    bool AddEntry(const std::string& key, std::vector<std::string> texts);
};

// {"$type": "LocalizationData", "supportedLanguages": ["en", "pt"],
//  "data": [{"key": "OkKey", "value": ["OK", "OK"]}]}. Malformed members throw.
void from_json(const nlohmann::json& j, LocalizationData& data);

}  // namespace vg
