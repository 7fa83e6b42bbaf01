#include "backend/account/AccountServiceSettings.h"

#include "engine/storage/Settings.h"

namespace vg {

namespace {
std::string StoredOr(const char* key, const char* fallback) {
    std::string value = engine::Settings::GetString(key);
    return value.empty() ? std::string(fallback) : value;
}
}  // namespace

std::string& AccountServiceSettings::ProcessBaseUrl() {
    static std::string url;
    return url;
}

AccountServiceSettings AccountServiceSettings::FromStoredSettings() {
    return {ProcessBaseUrl().empty() ? engine::Settings::GetString(BaseUrlKey) : ProcessBaseUrl(),
            StoredOr(ApplicationKeyKey, DefaultApplicationKey),
            StoredOr(ApplicationSecretKey, DefaultApplicationSecret)};
}

}  // namespace vg
