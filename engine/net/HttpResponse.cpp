/*
 * Looks up reply headers by name and turns error kinds into fixed text. Header and HasHeader share
 * one comparison, so they agree on what matches; HasHeader is what tells a missing header from one
 * sent with an empty value.
 */
#include "engine/net/HttpResponse.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// The size test must come first: std::equal reads as many characters of b as a has. The casts are
// needed because std::tolower is undefined for negative char values.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

const char* HttpErrorName(HttpError error) {
    switch (error) {
        case HttpError::None:
            return "None";
        case HttpError::InvalidRequest:
            return "InvalidRequest";
        case HttpError::ConnectionFailed:
            return "ConnectionFailed";
        case HttpError::Timeout:
            return "Timeout";
        case HttpError::Tls:
            return "Tls";
        case HttpError::Canceled:
            return "Canceled";
        case HttpError::Other:
            return "Other";
    }
    // Reached only by a value outside the enumerators.
    return "Other";
}

std::string HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (SameName(key, name)) return value;
    return {};
}

bool HttpResponse::HasHeader(std::string_view name) const {
    return std::any_of(headers.begin(), headers.end(),
                       [&](const auto& h) { return SameName(h.first, name); });
}

}  // namespace engine
