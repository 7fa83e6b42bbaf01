#pragma once
// The outside pages the settings windows open: terms of use, the privacy policy in the languages
// it is written in, and the maker's social-network page.

#include <string>

namespace vg {

// The terms-of-use page.
struct TermsOfServiceURL {
    std::string Url = "https://brimvale.com/terms";
};

struct SettingsPages {
    TermsOfServiceURL termsOfService;
    std::string privacyPortuguese = "https://brimvale.com/pt/privacy";
    std::string privacySpanish = "https://brimvale.com/es/privacy";
    std::string privacyFrench = "https://brimvale.com/fr/privacy";
    std::string privacyDefault = "https://brimvale.com/privacy";
    std::string socialNetwork = "https://brimvale.com/social";

    // The privacy page for a language code; any language without its own page reads the default.
    const std::string& PrivacyFor(const std::string& language) const {
        if (language == "pt") return privacyPortuguese;
        if (language == "es") return privacySpanish;
        if (language == "fr") return privacyFrench;
        return privacyDefault;
    }
};

}  // namespace vg
