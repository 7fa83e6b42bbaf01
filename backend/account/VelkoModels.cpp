/*
 * Writes the request records as JSON and reads the reply records back. The ToJson methods list
 * their members by hand, and since the JSON type keeps insertion order, that list decides the
 * order of the bytes sent and signed. The FromJson methods read through Text and Flag, which turn
 * a missing or mistyped member into an empty or false field instead of an exception.
 */
#include "backend/account/VelkoModels.h"

namespace vg {

namespace {

// A missing key, a null or a number such as 5 all give "", so a caller cannot tell an absent text
// from an empty one.
std::string Text(const VelkoJson& json, const char* key) {
    auto it = json.find(key);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Only a JSON true counts: 1 and "true" both read as false.
bool Flag(const VelkoJson& json, const char* key) {
    auto it = json.find(key);
    return it != json.end() && it->is_boolean() && it->get<bool>();
}

}  // namespace

// The result of the device record's own ToJson is parsed so that it nests as an object and not as
// a quoted string. Text that cannot be parsed throws here.
VelkoJson ToJson(const VelkoDeviceInfo& info) {
    return VelkoJson::parse(info.ToJson());
}

VelkoJson VelkoEmailCredentials::ToJson() const {
    return {{"type", type}, {"email", email}, {"password", password}};
}

VelkoJson VelkoTokenCredentials::ToJson() const {
    return {{"type", type}, {"token", token}};
}

// The vg:: prefix is needed because, inside the method, the member ToJson hides the free function
// of the same name.
VelkoJson VelkoAnonymousSignUpRequest::ToJson() const {
    return {{"deviceInfo", vg::ToJson(deviceInfo)}};
}

VelkoJson VelkoEmailSignUpRequest::ToJson() const {
    return {{"deviceInfo", vg::ToJson(deviceInfo)}, {"email", email}, {"password", password}};
}

VelkoJson VelkoResetEmailRequest::ToJson() const {
    return {{"deviceInfo", vg::ToJson(deviceInfo)}, {"email", email}};
}

VelkoJson VelkoAddNewEmailCredentialRequest::ToJson() const {
    return {{"identityProvider", identityProvider}, {"credentials", credentials.ToJson()}};
}

VelkoJson VelkoCreateAuthWithEmailSessionRequest::ToJson() const {
    return {{"identityProvider", identityProvider},
            {"credentials", credentials.ToJson()},
            {"deviceInfo", vg::ToJson(deviceInfo)}};
}

VelkoJson VelkoCreateAuthSessionRequest::ToJson() const {
    return {{"identityProvider", identityProvider},
            {"credentials", credentials.ToJson()},
            {"deviceInfo", vg::ToJson(deviceInfo)}};
}

VelkoJson VelkoCreateUserSessionRequest::ToJson() const {
    return {{"authToken", authToken}, {"deviceInfo", vg::ToJson(deviceInfo)}};
}

// The double braces make an object with one pair; a single pair of braces would make an array of
// two strings.
VelkoJson VelkoReissueAuthSessionTokenRequest::ToJson() const {
    return {{"authToken", authToken}};
}

VelkoAnonymousSignUpResponse VelkoAnonymousSignUpResponse::FromJson(const VelkoJson& json) {
    return {Text(json, "token")};
}

VelkoEmailSignUpResponse VelkoEmailSignUpResponse::FromJson(const VelkoJson& json) {
    return {Flag(json, "success"), Text(json, "status"), Text(json, "description")};
}

VelkoEmailSignInResponse VelkoEmailSignInResponse::FromJson(const VelkoJson& json) {
    return {Flag(json, "success"), Text(json, "token"), Text(json, "status"), Text(json, "description")};
}

VelkoResetEmailResponse VelkoResetEmailResponse::FromJson(const VelkoJson& json) {
    return {Text(json, "error")};
}

// Filled by position, so the keys must stand in the order of the struct's fields. All of them are
// strings, so a swapped pair would still compile.
VelkoCreateAuthSessionResponse VelkoCreateAuthSessionResponse::FromJson(const VelkoJson& json) {
    return {Text(json, "userId"), Text(json, "sessionId"), Text(json, "identity"), Text(json, "identityType"),
            Text(json, "authToken")};
}

VelkoCreateUserSessionResponse VelkoCreateUserSessionResponse::FromJson(const VelkoJson& json) {
    return {Text(json, "userId"), Text(json, "sessionId"), Text(json, "authSessionId"),
            Text(json, "userToken")};
}

VelkoGetAuthSessionResponse VelkoGetAuthSessionResponse::FromJson(const VelkoJson& json) {
    return {Text(json, "userId"), Text(json, "identityType"), Text(json, "identityKey")};
}

VelkoReissueAuthSessionTokenResponse VelkoReissueAuthSessionTokenResponse::FromJson(const VelkoJson& json) {
    return {Text(json, "authToken")};
}

VelkoErrorResponse VelkoErrorResponse::FromJson(const VelkoJson& json) {
    VelkoErrorResponse error;
    auto it = json.find("statusCode");
    // 401 is taken, while "401" or 401.0 leaves the code at 0.
    if (it != json.end() && it->is_number_integer()) error.statusCode = it->get<int>();
    error.status = Text(json, "status");
    error.description = Text(json, "description");
    return error;
}

}  // namespace vg
