#pragma once
// The service's side of the request signature: works the expected value out from what arrived
// (method, path and query as sent, the raw body bytes) and compares it with the header in
// constant time. Written apart from the game's client on purpose, so a fault in one is not
// mirrored in the other.

#include <string>
#include <string_view>

namespace vg {

class RequestSignatureCheck {
public:
    // The header value the service expects.
    static std::string Expected(std::string_view secret, std::string_view method, std::string_view path,
                                std::string_view query, std::string_view body);
    static bool Matches(std::string_view header, std::string_view secret, std::string_view method,
                        std::string_view path, std::string_view query, std::string_view body);
};

}  // namespace vg
