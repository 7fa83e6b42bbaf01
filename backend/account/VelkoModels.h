/*
 * Defines the records for the account calls, each with the one conversion its direction needs:
 * requests are written with ToJson, replies are read with FromJson. VelkoClient takes a request,
 * sends its JSON and returns the matching reply. The records are plain structs without checks, so
 * a field that is not set goes out with its default. VelkoJson is the ordered JSON type, which
 * keeps keys as inserted, whereas the library's default type sorts them.
 */
#pragma once
// What travels to and from the account service. Requests are written with their field names
// as keys, in declaration order; text fields without a value go out as "". Replies are read by
// field name; a missing member leaves its field empty.

#include <nlohmann/json.hpp>

#include <string>

#include "services/device/VelkoDeviceInfo.h"

namespace vg {

using VelkoJson = nlohmann::ordered_json;

// Text constants and not an enum, so a value can go into the JSON without a conversion.
struct VelkoPlatform {
    static constexpr const char* Android = "ANDROID";
    static constexpr const char* IOS = "IOS";
    static constexpr const char* Web = "WEB";
};
// Requests that name a provider start with Velko; a caller overwrites the field for another one.
struct VelkoIdentityProvider {
    static constexpr const char* Velko = "VELKO";
    static constexpr const char* Facebook = "FACEBOOK";
    static constexpr const char* Wendrel = "WENDREL";
};
struct VelkoIdentityType {
    static constexpr const char* Anonymous = "ANONYMOUS";
    static constexpr const char* Email = "EMAIL";
    static constexpr const char* Phone = "PHONE";
};

// A free function, because what VelkoDeviceInfo itself returns still has to be parsed before it
// can be nested.
VelkoJson ToJson(const VelkoDeviceInfo& info);

struct VelkoEmailCredentials {
    // Marks the kind of credential in the JSON; the token variant sends "TOKEN" under the same
    // key.
    std::string type = "EMAIL";
    std::string email;
    std::string password;
    VelkoJson ToJson() const;
};

struct VelkoTokenCredentials {
    std::string type = "TOKEN";
    std::string token;
    VelkoJson ToJson() const;
};

struct VelkoAnonymousSignUpRequest {
    VelkoDeviceInfo deviceInfo;
    VelkoJson ToJson() const;
};

// E-mail sign-up and sign-in send the same record.
struct VelkoEmailSignUpRequest {
    VelkoDeviceInfo deviceInfo;
    std::string email;
    std::string password;
    VelkoJson ToJson() const;
};
using VelkoEmailSignInRequest = VelkoEmailSignUpRequest;

struct VelkoResetEmailRequest {
    VelkoDeviceInfo deviceInfo;
    std::string email;
    VelkoJson ToJson() const;
};

// Has no device record, unlike the two session requests below that share its other fields. The
// session token is passed beside the record and travels in a header.
struct VelkoAddNewEmailCredentialRequest {
    std::string identityProvider = VelkoIdentityProvider::Velko;
    VelkoEmailCredentials credentials;
    VelkoJson ToJson() const;
};

struct VelkoCreateAuthWithEmailSessionRequest {
    std::string identityProvider = VelkoIdentityProvider::Velko;
    VelkoEmailCredentials credentials;
    VelkoDeviceInfo deviceInfo;
    VelkoJson ToJson() const;
};

// Writes the same keys as the e-mail request above; only the content of the credentials object
// differs.
struct VelkoCreateAuthSessionRequest {
    std::string identityProvider = VelkoIdentityProvider::Velko;
    VelkoTokenCredentials credentials;
    VelkoDeviceInfo deviceInfo;
    VelkoJson ToJson() const;
};

struct VelkoCreateUserSessionRequest {
    std::string authToken;
    VelkoDeviceInfo deviceInfo;
    VelkoJson ToJson() const;
};

struct VelkoReissueAuthSessionTokenRequest {
    std::string authToken;
    VelkoJson ToJson() const;
};

struct VelkoAnonymousSignUpResponse {
    std::string token;
    static VelkoAnonymousSignUpResponse FromJson(const VelkoJson& json);
};

// A 2xx answer can still say success false, and the client does not throw for it, so the caller
// has to look at the flag. A missing flag reads as false.
struct VelkoEmailSignUpResponse {
    bool success = false;
    std::string status;
    std::string description;
    static VelkoEmailSignUpResponse FromJson(const VelkoJson& json);
};

struct VelkoEmailSignInResponse {
    bool success = false;
    std::string token;
    std::string status;
    std::string description;
    static VelkoEmailSignInResponse FromJson(const VelkoJson& json);
};

// Read from a 2xx answer, so a failure can arrive here without an exception; empty means the
// answer named none.
struct VelkoResetEmailResponse {
    std::string error;
    static VelkoResetEmailResponse FromJson(const VelkoJson& json);
};

// The reply of an auth session and of a credential link.
struct VelkoCreateAuthSessionResponse {
    // FromJson fills these by position, so their order and the order of its keys must change
    // together.
    std::string userId, sessionId, identity, identityType, authToken;
    static VelkoCreateAuthSessionResponse FromJson(const VelkoJson& json);
};
using VelkoAddNewEmailCredentialResponse = VelkoCreateAuthSessionResponse;

struct VelkoCreateUserSessionResponse {
    std::string userId, sessionId, authSessionId, userToken;
    static VelkoCreateUserSessionResponse FromJson(const VelkoJson& json);
};

struct VelkoGetAuthSessionResponse {
    std::string userId, identityType, identityKey;
    static VelkoGetAuthSessionResponse FromJson(const VelkoJson& json);
};

struct VelkoReissueAuthSessionTokenResponse {
    std::string authToken;
    static VelkoReissueAuthSessionTokenResponse FromJson(const VelkoJson& json);
};

struct VelkoErrorResponse {
    // Stays 0 when the answer holds no whole number here, or no JSON object at all.
    int statusCode = 0;
    std::string status;
    std::string description;
    static VelkoErrorResponse FromJson(const VelkoJson& json);
};

}  // namespace vg
