/*
 * Computes the expected signature header as a chain of HMAC-SHA256 digests and compares it with
 * the one received.
 */
#include "server/account/RequestSignatureCheck.h"

#include "engine/crypto/Hmac.h"

namespace vg {

std::string RequestSignatureCheck::Expected(std::string_view secret, std::string_view method,
                                            std::string_view path, std::string_view query,
                                            std::string_view body) {
    namespace c = engine::crypto;
    // Each part is keyed by the digest of everything before it, the secret first.
    const std::string_view parts[] = {method, path, query, body, "x-vlko-signature"};
    // The secret keys the method's digest, that digest keys the path, and so on to the fixed
    // label; the last one is encoded. As separate links, path "/a" with query "b" differs from
    // path "/ab" with no query.
    c::Digest256 key = c::HmacSha256(secret, parts[0]);
    for (std::size_t i = 1; i < std::size(parts); ++i) key = c::HmacSha256(c::AsBytes(key), parts[i]);
    return c::Base64Encode(c::AsBytes(key));
}

bool RequestSignatureCheck::Matches(std::string_view header, std::string_view secret, std::string_view method,
                                    std::string_view path, std::string_view query, std::string_view body) {
    return engine::crypto::ConstantTimeEquals(header, Expected(secret, method, path, query, body));
}

}  // namespace vg
