#pragma once
// What came back from one HTTP transfer. Failures to get a complete reply are recorded here
// (networkError, errorKind, error) rather than raised.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

enum class HttpError {
    None,
    InvalidRequest,    // bad URL, scheme, method or header
    ConnectionFailed,  // refused, unreachable, name not found
    Timeout,           // request or read time-out
    Tls,               // certificate or host verification, handshake
    Canceled,
    Other,  // cut short, too large, too many redirects, ...
};

const char* HttpErrorName(HttpError error);

struct HttpResponse {
    // 0 when no server answered; kept when a reply started and then failed.
    long status = 0;
    // In the order received, from the final reply (after redirects).
    HttpHeaders headers;
    std::string body;
    bool networkError = false;
    HttpError errorKind = HttpError::None;
    std::string error;

    bool IsSuccess() const { return !networkError && status >= 200 && status < 300; }
    bool IsHttpError() const { return !networkError && status >= 400; }
    // The first header of that name, compared without case; empty when absent.
    std::string Header(std::string_view name) const;
    bool HasHeader(std::string_view name) const;
};

}  // namespace engine
