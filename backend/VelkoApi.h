#pragma once
// The account-service client as start-up sees it: one per process, made with the service's
// base URL, application key and secret (settings supplied by the package, never in code or
// logs). Until the account subsystem arrives the token store is replaceable; the default one
// holds nothing.

#include <functional>
#include <mutex>
#include <string>

namespace vg {

class VelkoApi {
public:
    static constexpr const char* AuthTokenKey = "VLKO_ACCOUNT_AUTH_TOKEN";

    static VelkoApi& Instance(const std::string& baseUrl, const std::string& applicationKey,
                              const std::string& applicationSecret) {
        static VelkoApi api(baseUrl, applicationKey, applicationSecret);
        return api;
    }

    // A non-empty session token is held in secure storage; no request is made.
    bool HasAuthToken() const { return TokenSource() && !TokenSource()(AuthTokenKey).empty(); }
    const std::string& BaseUrl() const { return _baseUrl; }
    bool HasCredentials() const { return !_applicationKey.empty() && !_applicationSecret.empty(); }

    static std::function<std::string(const std::string& key)>& TokenSource() {
        static std::function<std::string(const std::string&)> source;
        return source;
    }

private:
    VelkoApi(std::string baseUrl, std::string applicationKey, std::string applicationSecret)
        : _baseUrl(std::move(baseUrl)),
          _applicationKey(std::move(applicationKey)),
          _applicationSecret(std::move(applicationSecret)) {}

    std::string _baseUrl;
    std::string _applicationKey;
    std::string _applicationSecret;
};

}  // namespace vg
