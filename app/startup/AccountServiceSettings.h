#pragma once
// Where the account service's base URL, application key and secret come from: stored settings
// the package supplies. The values never appear in code or in a log line.

#include <string>

namespace vg {

struct AccountServiceSettings {
    static constexpr const char* BaseUrlKey = "AccountServiceBaseUrl";
    static constexpr const char* ApplicationKeyKey = "AccountServiceApplicationKey";
    static constexpr const char* ApplicationSecretKey = "AccountServiceApplicationSecret";

    std::string baseUrl;
    std::string applicationKey;
    std::string applicationSecret;

    static AccountServiceSettings FromStoredSettings();
};

}  // namespace vg
