/*
 * Fills the table by two routes: AddLanguages followed by AddEntry for each key, or from_json in
 * one pass. Only AddEntry checks the row length; short rows read from JSON are dropped later by
 * LocationProvider::BuildLocalizationMap.
 */
#include "assets/localization/LocalizationData.h"

#include "engine/core/Log.h"

namespace vg {

void LocalizationData::AddLanguages(std::vector<std::string> languages) {
    _supportedLanguages = std::move(languages);
    // Rows match languages by index, so old rows would be read under the wrong language.
    _data.clear();
}

bool LocalizationData::AddEntry(const std::string& key, std::vector<std::string> texts) {
    if (texts.size() != _supportedLanguages.size()) {
        engine::Log::Error("Trying to add wrong entry.");
        return false;
    }
    _data.push_back({key, std::move(texts)});
    return true;
}

void from_json(const nlohmann::json& j, LocalizationData& data) {
    data._localizationCollectionPath =
        j.value("localizationCollectionPath", data._localizationCollectionPath);
    data._supportedLanguages = j.at("supportedLanguages").get<std::vector<std::string>>();
    data._data.clear();
    for (const auto& entry : j.at("data")) {
        LocalizationEntry e;
        e._key = entry.at("key").get<std::string>();
        e._value = entry.at("value").get<std::vector<std::string>>();
        data._data.push_back(std::move(e));
    }
}

}  // namespace vg
