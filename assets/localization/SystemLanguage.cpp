/*
 * Maps the platform's locale name to a language kind, unless an override is set, which then wins
 * on each Current call.
 */
#include "assets/localization/SystemLanguage.h"

#include "engine/core/SystemLocale.h"

namespace vg {

namespace {
// Built on first use and empty until SetOverride stores a kind; storing an empty optional clears
// it again.
std::optional<SystemLanguageKind>& Override() {
    static std::optional<SystemLanguageKind> value;
    return value;
}
}  // namespace

SystemLanguageKind SystemLanguage::FromLocaleName(const std::string& locale) {
    // Cuts at the first separator, so "fr-CA" gives "fr"; a name without one is kept whole.
    const std::string code = locale.substr(0, locale.find_first_of("_.@-"));
    if (code.empty() || code == "C" || code == "POSIX") return SystemLanguageKind::Unknown;
    if (code == "en") return SystemLanguageKind::English;
    if (code == "pt") return SystemLanguageKind::Portuguese;
    if (code == "fr") return SystemLanguageKind::French;
    if (code == "es") return SystemLanguageKind::Spanish;
    if (code == "de") return SystemLanguageKind::German;
    return SystemLanguageKind::Other;
}

SystemLanguageKind SystemLanguage::Current() {
    if (Override()) return *Override();
    return FromLocaleName(engine::SystemLocale::Name());
}

void SystemLanguage::SetOverride(std::optional<SystemLanguageKind> language) {
    Override() = language;
}

}  // namespace vg
