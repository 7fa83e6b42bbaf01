#pragma once
// Where the account service's base URL, application key and secret come from: stored settings
// the package may supply, with the build's own key and secret as defaults. An empty base URL
// means "the local service the game starts itself". The values never appear in request code or
// in a log line.

#include <string>

namespace vg {

struct AccountServiceSettings {
    static constexpr const char* BaseUrlKey = "AccountServiceBaseUrl";
    static constexpr const char* ApplicationKeyKey = "AccountServiceApplicationKey";
    static constexpr const char* ApplicationSecretKey = "AccountServiceApplicationSecret";

    // This build's application key (a GUID) and secret (24 letters).
    static constexpr const char* DefaultApplicationKey = "5d0c8f9e-3b7a-4c21-9e64-a18f2b7d90c3";
    static constexpr const char* DefaultApplicationSecret = "QhTrvKemLpaXwZsNbDyGfUoJ";

    std::string baseUrl;
    std::string applicationKey;
    std::string applicationSecret;

    // The stored values, each falling back to its default when not stored or empty; the base
    // URL is ProcessBaseUrl() when that is set.
    static AccountServiceSettings FromStoredSettings();
    // The address this run talks to whatever is stored: the command line's, or the local
    // service's that the game started itself. Empty: the stored setting.
    static std::string& ProcessBaseUrl();
};

}  // namespace vg
