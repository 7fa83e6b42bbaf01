/*
 * Wraps libcrypto's HMAC and block Base64 calls in string-based functions, adding the input checks
 * and length corrections those calls leave to the caller. Failure shows differently by function:
 * HmacSha256 throws, Base64Decode returns nullopt, and PercentDecode copies malformed escapes
 * through.
 */
#include "engine/crypto/Hmac.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

namespace engine::crypto {

Digest256 HmacSha256(std::string_view key, std::string_view value) {
    Digest256 out{};
    unsigned int length = 0;
    // An empty key or value is a valid input; OpenSSL only needs a non-null pointer.
    static const unsigned char kEmpty = 0;
    const auto* keyBytes = key.empty() ? &kEmpty : reinterpret_cast<const unsigned char*>(key.data());
    const auto* valueBytes = value.empty() ? &kEmpty : reinterpret_cast<const unsigned char*>(value.data());
    if (!HMAC(EVP_sha256(), keyBytes, static_cast<int>(key.size()), valueBytes, value.size(), out.data(),
              &length) ||
        length != out.size())
        throw std::runtime_error("HMAC-SHA256 failed");
    return out;
}

std::string Base64Encode(std::string_view bytes) {
    // Every started group of 3 bytes takes 4 characters, so 4 bytes need 8. EVP_EncodeBlock also
    // writes a closing NUL, which falls on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    if (bytes.empty()) return out;
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(written));
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // Checked here because EVP_DecodeBlock tolerates surrounding whitespace, which this function
    // refuses.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool alpha = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '+' || c == '/';
        // Padding may stand only in the last two places, and a '=' in the next-to-last must be
        // followed by another: "QQ==" passes, "Q=Q=" does not.
        const bool pad = c == '=' && i + 2 >= text.size() && (i + 1 == text.size() || text[i + 1] == '=');
        if (!alpha && !pad) return std::nullopt;
    }
    if (text.empty()) return std::string();
    std::string out(3 * text.size() / 4, '\0');
    const int written =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (written < 0) return std::nullopt;
    // EVP_DecodeBlock counts the padding as zero bytes.
    std::size_t length = static_cast<std::size_t>(written);
    // For "QQ==" the decoder reports 3 bytes; the two '=' take off one each, leaving the single
    // byte "A".
    if (text.back() == '=') --length;
    if (text.size() >= 2 && text[text.size() - 2] == '=') --length;
    out.resize(length);
    return out;
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Returns before data() is used, which may be null for an empty view.
    if (a.empty()) return true;
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string PercentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so a trailing "%4" is copied unchanged.
        if (text[i] == '%' && i + 2 < text.size() && HexDigitValue(text[i + 1]) >= 0 &&
            HexDigitValue(text[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, the letter "A". Output is not scanned again, so "%2541"
            // becomes "%41", and a '+' stays a '+'.
            out.push_back(static_cast<char>(HexDigitValue(text[i + 1]) * 16 + HexDigitValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

}  // namespace engine::crypto
