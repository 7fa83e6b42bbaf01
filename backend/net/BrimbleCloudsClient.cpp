/*
 * Builds HTTP requests from BaseRequest objects, sends them with a bearer token and turns what
 * comes back into a BackendReplyData. A request supplies its method, path, query and optional JSON
 * body; ExecuteAsync adds the token and timeouts. Failures to reach the backend are given as
 * status 408 in the reply, the code that ProcessRequestStatus reads as NoConnection, so callers
 * handle them like other statuses. The request counter is shared by all clients.
 */
#include "backend/net/BrimbleCloudsClient.h"

#include <cctype>
#include <memory>

#include "engine/core/Log.h"
#include "vocabulary/Logger.h"

namespace vg {

std::atomic<int> BrimbleCloudsClient::_clientApiRequestCount{0};

// Meant for one segment, not a whole path, since a slash becomes %2F too. Encoding goes byte by
// byte: a space gives %20, and the two UTF-8 bytes of "é" give %C3%A9.
std::string BaseRequest::EncodePathSegment(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The byte must be unsigned: a negative char would give a negative index into kHex and is not
    // allowed in isalnum.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xF]);
        }
    }
    return out;
}

engine::HttpRequest BaseRequest::Request(const std::string& baseUrl) const {
    engine::HttpRequest request;
    request.method = Method();
    // The slash is added here, so ResourcePath() should not begin with one; likewise
    // UrlParameters() comes without its question mark.
    request.url = baseUrl + "/" + ResourcePath();
    const std::string query = UrlParameters();
    if (!query.empty()) request.url += "?" + query;
    request.headers.emplace_back("Accept", "application/json");
    if (auto body = PostJsonData()) {
        request.body = body->dump();
        request.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
    }
    return request;
}

// A null http selects the shared client. A client passed in is held by pointer and has to outlive
// this object.
BrimbleCloudsClient::BrimbleCloudsClient(std::string root, engine::HttpClient* http)
    : _baseUrl(std::move(root) + "/api"), _http(http ? http : &engine::HttpClient::Shared()) {}

bool BrimbleCloudsClient::IsJsonContentType(const std::string& contentType) {
    std::string type = contentType.substr(0, contentType.find(';'));
    while (!type.empty() && std::isspace(static_cast<unsigned char>(type.back()))) type.pop_back();
    for (auto& c : type) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (type == "application/json" || type == "text/json" || type == "text/x-json" || type == "text/javascript")
        return true;
    // Accepts types such as application/problem+json; the size test refuses a bare "+json".
    return type.size() > 5 && type.compare(type.size() - 5, 5, "+json") == 0;
}

engine::Task<BackendReplyData> BrimbleCloudsClient::ExecuteAsync(const BaseRequest& baseRequest,
                                                                 const std::string& sessionToken) {
    engine::HttpRequest request = baseRequest.Request(_baseUrl);
    request.headers.emplace_back("Authorization", "Bearer " + sessionToken);
    request.timeoutMs = _timeoutMs;
    request.readTimeoutMs = _timeoutMs;
    // Copied now because the continuation may run after baseRequest is gone.
    const std::string path = baseRequest.ResourcePath();
    engine::TaskCompletionSource<BackendReplyData> done;
    _http->Send(std::move(request)).ContinueWith([done, path](const engine::Task<engine::HttpResponse>& sent) mutable {
        BackendReplyData reply;
        if (!sent.IsCompletedSuccessfully()) {
            reply.status = 408;
            reply.networkError = "The game backend could not be reached.";
        } else {
            const engine::HttpResponse& response = sent.Result();
            // No status: nothing (or nothing whole) came back.
            reply.status = response.networkError || response.status == 0 ? 408 : static_cast<int>(response.status);
            if (response.networkError) {
                reply.networkError = std::string("The game backend could not be reached (") +
                                     engine::HttpErrorName(response.errorKind) + ").";
            } else if (IsJsonContentType(response.Header("Content-Type"))) {
                // The false argument makes a bad body yield a discarded value instead of an
                // exception, so SetResult below is still reached; the reply then keeps its status
                // and has no model.
                auto parsed = BackendJson::parse(response.body, nullptr, false);
                if (!parsed.is_discarded()) reply.model = std::move(parsed);
                else engine::Log::Debug(std::string("[EngineJsonSerializer] Deserialize: the reply is not JSON"));
            }
            const int count = ++_clientApiRequestCount;
            Logger::SensitiveLog(Tag, "Request Count: " + std::to_string(count) + " from: " + path +
                                          " result: " + (response.networkError ? std::string() : response.body));
        }
        done.SetResult(std::move(reply));
    });
    return done.GetTask();
}

}  // namespace vg
