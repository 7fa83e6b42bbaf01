#pragma once
// One HTTP request as the client sends it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/CancelToken.h"
#include "engine/net/HttpResponse.h"

namespace engine {

struct HttpRequest {
    static constexpr int DefaultTimeoutMs = 15000;

    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body;
    // Asks for the bytes from this offset to the end ("Range: bytes=N-").
    std::optional<std::uint64_t> rangeStart;
    // Until the reply's headers have arrived, connecting included. Values <= 0 mean the default:
    // no request waits for ever.
    int timeoutMs = DefaultTimeoutMs;
    // Longest silence while the reply comes in.
    int readTimeoutMs = DefaultTimeoutMs;
    int maxRedirects = 10;
    // Guards memory against a reply that never ends; not applied when onData takes the body.
    std::size_t maxBodyBytes = std::size_t{256} << 20;
    // When set, body pieces go here as they arrive, on the transfer's worker thread, and the
    // reply's body stays empty. `head` has the status and headers. Return false to stop.
    std::function<bool(const HttpResponse& head, std::string_view piece)> onData;
    // Cancel() stops the transfer at the next check (a few milliseconds); the reply then reads
    // HttpError::Canceled.
    CancelToken cancel;
};

}  // namespace engine
