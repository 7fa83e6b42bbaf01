#pragma once
// The game backend's transport: a request object per endpoint and the client that sends it
// with the session token and hands back the reply's JSON and status code.

#include <atomic>
#include <optional>
#include <string>

#include "backend/net/JsonModel.h"
#include "engine/core/Task.h"
#include "engine/net/HttpClient.h"

namespace vg {

// One endpoint: its path below the base address, verb, body and query.
class BaseRequest {
public:
    virtual ~BaseRequest() = default;
    // Relative to the base address, without a leading slash; path segments made of ids are
    // percent-encoded by the request (EncodePathSegment).
    virtual std::string ResourcePath() const = 0;
    virtual std::string Method() const { return "GET"; }
    // The JSON body; none for a request without a body.
    virtual std::optional<BackendJson> PostJsonData() const { return std::nullopt; }
    // Query parameters, already encoded ("a=1&b=2"); empty for none.
    virtual std::string UrlParameters() const { return {}; }

    // The HTTP request for `baseUrl`.
    engine::HttpRequest Request(const std::string& baseUrl) const;

    static std::string EncodePathSegment(const std::string& text);
};

struct BackendReplyData {
    // The reply's JSON when its content type is one the client reads and it parsed.
    std::optional<BackendJson> model;
    // The HTTP status code; 408 when no answer arrived (no network, a cut connection, a time-out).
    int status = 0;
    // Why no answer arrived, readable for the windows; empty when one did.
    std::string networkError;
};

class BrimbleCloudsClient {
public:
    static constexpr const char* Tag = "[BrimbleCloudsClient] ";
    static constexpr int DefaultTimeoutMs = 15000;

    // `root` is the backend's root ("https://host"); requests go below root + "/api".
    explicit BrimbleCloudsClient(std::string root, engine::HttpClient* http = nullptr);

    const std::string& BaseUrl() const { return _baseUrl; }
    // Each request gives up after this long without its answer (connecting included).
    void SetTimeoutMs(int timeoutMs) { _timeoutMs = timeoutMs; }
    int TimeoutMs() const { return _timeoutMs; }

    // Sends with "Authorization: Bearer <token>". Completes with the reply; faults only when
    // the request cannot be built.
    engine::Task<BackendReplyData> ExecuteAsync(const BaseRequest& request, const std::string& sessionToken);

    // Requests that got an answer, over every client of the process.
    static int RequestCount() { return _clientApiRequestCount.load(); }

    // Whether a content type is one of the JSON types replies are read in.
    static bool IsJsonContentType(const std::string& contentType);

private:
    static std::atomic<int> _clientApiRequestCount;
    std::string _baseUrl;
    engine::HttpClient* _http;
    int _timeoutMs = DefaultTimeoutMs;
};

}  // namespace vg
