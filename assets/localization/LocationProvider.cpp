/*
 * Turns a key into display text. OnCreate settles region and language, then BuildLocalizationMap
 * turns the rows of the data into one key-to-text map per language, which GetString searches. The
 * language code ties these together: ResolveLanguage picks it, and GetLanguage uses it only if the
 * map has a table for it. A failed lookup logs an error and returns a visible miss text instead of
 * throwing.
 */
#include "assets/localization/LocationProvider.h"

#include <fmt/format.h>

#include "assets/localization/RegionResolverFactory.h"
#include "assets/localization/SystemLanguage.h"
#include "engine/core/Log.h"

namespace vg {

namespace {

// Replaces a backslash followed by the letter n with one line feed, so a stored A\nB of four
// characters comes out as three. A backslash at the very end is kept, as the bound check stops the
// look-ahead.
std::string ExpandLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

}  // namespace

void LocationProvider::OnCreate() {
    SceneSingleton::OnCreate();
    // A duplicate instance stops here, before it gets a resolver or tables.
    if (IsDuplicate()) return;
    // A resolver given earlier through SetRegionResolver is kept.
    if (!_regionResolver) _regionResolver = RegionResolverFactory::CreateRegionResolver();
    GetRegion();
    ResolveLanguage();
    BuildLocalizationMap();
}

void LocationProvider::OnDestroy() {
    SceneSingleton::OnDestroy();
}

std::string LocationProvider::GetRegion() {
    // Once a code is settled it is kept, and the resolver is not asked again.
    if (!_locationCode.empty() || !_regionResolver) return _locationCode;
    _locationCode = _regionResolver->RetrieveDeviceLocationCode();
    if (_locationCode.empty())
        _locationCode = SystemLanguage::Current() == SystemLanguageKind::Portuguese ? "BR" : "US";
    return _locationCode;
}

void LocationProvider::ResolveLanguage() {
    switch (SystemLanguage::Current()) {
        case SystemLanguageKind::Portuguese:
            _systemLanguage = "pt";
            break;
        case SystemLanguageKind::French:
            _systemLanguage = "fr";
            break;
        case SystemLanguageKind::Spanish:
            _systemLanguage = "es";
            break;
        default:
            _systemLanguage = "en";
            break;
    }
}

std::string LocationProvider::GetLanguage() const {
    // With tables for "en" and "pt" only, a French device has "fr" resolved but reads "en".
    if (_systemLanguage.empty() || !_localizationMap.count(_systemLanguage)) return "en";
    return _systemLanguage;
}

void LocationProvider::BuildLocalizationMap() {
    if (!_localizationData) return;
    const auto& languages = _localizationData->SupportedLanguages();
    for (std::size_t i = 0; i < languages.size(); ++i) {
        auto& table = _localizationMap[languages[i]];
        // Emptied first, so a rebuild drops keys that the data no longer holds.
        table.clear();
        for (const auto& entry : _localizationData->Data()) {
            // Only short rows are refused, because indexing them by language would run past their
            // end; extra texts in a longer row are ignored.
            if (entry.Value().size() < languages.size()) {
                // Warned on the first language's pass only, or the same row would be logged once
                // per language.
                if (i == 0)
                    engine::Log::Warning(
                        fmt::format("{}Localization entry: {} has {} texts for {} languages, skipped", Tag(),
                                    entry.Key(), entry.Value().size(), languages.size()));
                continue;
            }
            // When a key appears twice, the later row wins.
            table[entry.Key()] = entry.Value()[i];
        }
    }
}

bool LocationProvider::StringKeyExists(const std::string& language, const std::string& key) const {
    auto table = _localizationMap.find(language);
    return table != _localizationMap.end() && table->second.count(key) > 0;
}

std::string LocationProvider::GetLocalizedString(const std::string& key) {
    return GetString(GetLanguage(), key);
}

std::string LocationProvider::GetString(const std::string& language, const std::string& key) {
    std::string failure;
    if (key.empty()) {
        failure = "no key";
    } else if (auto table = _localizationMap.find(language); table == _localizationMap.end()) {
        failure = fmt::format("no table for language \"{}\"", language);
    } else if (auto text = table->second.find(key); text == table->second.end()) {
        failure = fmt::format("no such key in language \"{}\"", language);
    } else {
        return ExpandLineBreaks(text->second);
    }
    engine::Log::Error(fmt::format("{}Localization entry: {} error - {}", Tag(), key, failure));
    return MissText(key);
}

std::string LocationProvider::GetString(const std::string& language, const std::string& key,
                                        const std::string& defaultKey) {
    // There is one fallback step: if the default key is missing too, the miss text names the
    // default key, not the one first asked for.
    return GetString(language, StringKeyExists(language, key) ? key : defaultKey);
}

}  // namespace vg
