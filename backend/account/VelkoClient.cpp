/*
 * Turns each account operation into one signed HTTP call and its answer into a typed reply. The
 * POST operations build a JSON body from their request record and hand it to Call, which goes
 * through DoRequest; the session lookup calls DoRequest itself, since it is a GET. DoRequest
 * signs, sends and sorts the outcome: no connection, a 2xx answer that ReadReply must be able to
 * read, or a refusal that ThrowError turns into an exception. The members are set in the
 * constructor and only read afterwards.
 */
#include "backend/account/VelkoClient.h"

#include <algorithm>
#include <cctype>

#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/BrimbleCloudsErrorMessages.h"

namespace vg {

namespace {

// Parameters are cut off at the first semicolon and case is ignored, so "Application/JSON;
// charset=utf-8" counts as "application/json". Suffix types such as "application/problem+json"
// pass too; the size check keeps the start position from dropping below zero on short text.
bool IsJsonContentType(std::string type) {
    // tolower is undefined for negative values other than EOF, hence the unsigned char: a byte
    // above 127 can be negative as a plain char.
    std::transform(type.begin(), type.end(), type.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    type = type.substr(0, type.find(';'));
    while (!type.empty() && type.back() == ' ') type.pop_back();
    return type == "application/json" || type == "text/json" ||
           (type.size() > 5 && type.compare(type.size() - 5, 5, "+json") == 0);
}

// A 2xx answer must bring its record: an empty or unreadable body is a failure, never a success
// without a model.
VelkoJson ReadReply(const engine::HttpResponse& response) {
    if (response.body.empty())
        throw VelkoClientException("EMPTY_REPLY", "The account service sent an empty answer.",
                                   response.status);
    if (!IsJsonContentType(response.Header("Content-Type")))
        throw VelkoClientException("UNREADABLE_REPLY", "The account service sent an answer that is not JSON.",
                                   response.status);
    // With exceptions turned off, bad text gives a discarded value, so the one object check below
    // refuses broken JSON, arrays and bare values alike.
    VelkoJson json = VelkoJson::parse(response.body, nullptr, false);
    if (!json.is_object())
        throw VelkoClientException("UNREADABLE_REPLY", "The account service sent an unreadable answer.",
                                   response.status);
    return json;
}

// The exception carries the HTTP status of the answer, not the statusCode inside the record. Being
// noreturn, this lets DoRequest end without a co_return on the error path.
[[noreturn]] void ThrowError(const engine::HttpResponse& response) {
    VelkoJson json = VelkoJson::parse(response.body, nullptr, false);
    VelkoErrorResponse error = json.is_object() ? VelkoErrorResponse::FromJson(json) : VelkoErrorResponse{};
    // 401 has its own type so that a caller can catch it apart; a handler for VelkoClientException
    // still catches both.
    if (response.status == 401) throw VelkoClientUnauthorizedException(error.status, error.description);
    // An error without a record still tells the player something happened.
    if (error.description.empty())
        error.description =
            "The account service refused the request (status " + std::to_string(response.status) + ").";
    throw VelkoClientException(error.status, error.description, response.status);
}

}  // namespace

// A time-out of zero or less falls back to the default: -1 gives 15000. The request paths begin
// with a slash, so baseUrl is expected without one at its end.
VelkoClient::VelkoClient(std::string baseUrl, std::string applicationKey, std::string applicationSecret,
                         int timeoutMs)
    : _baseUrl(std::move(baseUrl)),
      _applicationKey(std::move(applicationKey)),
      _applicationSecret(std::move(applicationSecret)),
      _timeoutMs(timeoutMs > 0 ? timeoutMs : DefaultTimeoutMs) {}

engine::crypto::Digest256 VelkoClient::HmacSha256(std::string_view key, std::string_view valueToDigest) {
    return engine::crypto::HmacSha256(key, valueToDigest);
}

// An empty query or body still takes its step, so a GET runs through the same chain as a POST. The
// query is signed without the "?" that the URL adds.
std::string VelkoClient::GenerateRequestSignature(std::string_view method, std::string_view path,
                                                  std::string_view query, std::string_view bodyBytes) const {
    using engine::crypto::AsBytes;
    auto step = HmacSha256(_applicationSecret, method);
    step = HmacSha256(AsBytes(step), path);
    step = HmacSha256(AsBytes(step), query);
    step = HmacSha256(AsBytes(step), bodyBytes);
    step = HmacSha256(AsBytes(step), SignatureHeader);
    return engine::crypto::Base64Encode(AsBytes(step));
}

// The parameters are taken by value because the coroutine can be suspended after the caller's own
// strings are gone.
engine::Task<VelkoJson> VelkoClient::DoRequest(std::string path, std::string query, std::string body,
                                               RequestType requestType, std::string sessionToken) {
    engine::HttpRequest request;
    request.method = requestType == RequestType::POST ? "POST" : "GET";
    request.url = _baseUrl + path + (query.empty() ? std::string() : "?" + query);
    // Copied, not moved: the same text is needed again for the signature.
    request.body = body;
    request.timeoutMs = _timeoutMs;
    request.readTimeoutMs = _timeoutMs;
    request.headers.emplace_back("Content-Type", "application/json");
    if (!sessionToken.empty()) request.headers.emplace_back("Authorization", "Bearer " + sessionToken);
    request.headers.emplace_back(ApplicationKeyHeader, _applicationKey);
    // Signs the same method, path, query and body that went into the request; changing one of them
    // on one side only would leave the signature covering other bytes than those sent.
    request.headers.emplace_back(SignatureHeader,
                                 GenerateRequestSignature(request.method, path, query, body));

    // Calls are kept out of co_await expressions: GCC 12 mishandles temporaries there.
    auto transfer = engine::HttpClient::Shared().Send(std::move(request));
    engine::HttpResponse response = co_await transfer;
    if (response.networkError) {
        MessageBroadcaster::Instance().BroadcastMessage(BrimbleCloudsConnectionError{});
        // No answer, or one cut short: the connection's fault either way.
        throw VelkoClientException("NO_CONNECTION", ConnectionFailedText, 408);
    }
    if (response.status >= 200 && response.status <= 299) co_return ReadReply(response);
    ThrowError(response);
}

// The body is dumped once, and that text is both sent and signed. A 2xx object without the
// expected members does not fail here: a sign-up reply of {} gives a record with an empty token.
template <class Response>
engine::Task<Response> VelkoClient::Call(std::string path, VelkoJson body, std::string sessionToken) {
    auto task = DoRequest(std::move(path), "", body.dump(), RequestType::POST, std::move(sessionToken));
    VelkoJson reply = co_await task;
    co_return Response::FromJson(reply);
}

// ToJson runs before the coroutine is entered, so an exception from it leaves this method directly
// and not through the task. The other methods that return Call behave alike.
engine::Task<VelkoAnonymousSignUpResponse> VelkoClient::AnonymousSignUpAsync(
    VelkoAnonymousSignUpRequest request) {
    return Call<VelkoAnonymousSignUpResponse>("/v1/identity/anonymous/sign-up", request.ToJson());
}

engine::Task<VelkoEmailSignUpResponse> VelkoClient::EmailSignUpAsync(VelkoEmailSignUpRequest request) {
    return Call<VelkoEmailSignUpResponse>("/v1/identity/email/sign-up", request.ToJson());
}

engine::Task<VelkoEmailSignInResponse> VelkoClient::EmailSignInAsync(VelkoEmailSignInRequest request) {
    return Call<VelkoEmailSignInResponse>("/v1/identity/email/sign-in", request.ToJson());
}

engine::Task<VelkoResetEmailResponse> VelkoClient::ResetEmailAsync(VelkoResetEmailRequest request) {
    return Call<VelkoResetEmailResponse>("/v1/identity/email/reset-password", request.ToJson());
}

// The one operation here that passes a session token, and so the one sent with an Authorization
// header.
engine::Task<VelkoAddNewEmailCredentialResponse> VelkoClient::AddNewEmailCredentialAsync(
    VelkoAddNewEmailCredentialRequest request, std::string sessionToken) {
    return Call<VelkoAddNewEmailCredentialResponse>("/v1/users/credentials/link", request.ToJson(),
                                                    std::move(sessionToken));
}

engine::Task<VelkoCreateAuthSessionResponse> VelkoClient::CreateAuthWithEmailSessionAsync(
    VelkoCreateAuthWithEmailSessionRequest request) {
    return Call<VelkoCreateAuthSessionResponse>("/v1/auth/sessions", request.ToJson());
}

// Posts to the same path as the e-mail variant above; the type inside the credentials, by default
// "TOKEN" here and "EMAIL" there, tells the two bodies apart.
engine::Task<VelkoCreateAuthSessionResponse> VelkoClient::CreateAuthSessionAsync(
    VelkoCreateAuthSessionRequest request) {
    return Call<VelkoCreateAuthSessionResponse>("/v1/auth/sessions", request.ToJson());
}

engine::Task<VelkoCreateUserSessionResponse> VelkoClient::CreateUserSessionAsync(
    VelkoCreateUserSessionRequest request) {
    return Call<VelkoCreateUserSessionResponse>("/v1/users/sessions", request.ToJson());
}

// The argument becomes the last part of the path, so the signature's path step covers it.
engine::Task<VelkoGetAuthSessionResponse> VelkoClient::GetUserSessionAsync(std::string authSession) {
    // The GET sends no body; the signature covers the same empty bytes.
    auto task = DoRequest("/v1/auth/sessions/" + authSession, "", "", RequestType::GET, "");
    VelkoJson reply = co_await task;
    co_return VelkoGetAuthSessionResponse::FromJson(reply);
}

engine::Task<VelkoReissueAuthSessionTokenResponse> VelkoClient::ReissueAuthSessionTokenAsync(
    VelkoReissueAuthSessionTokenRequest request) {
    return Call<VelkoReissueAuthSessionTokenResponse>("/v1/auth/sessions/tzorb/token", request.ToJson());
}

}  // namespace vg
