/*
 * Wraps one client transfer in a shared object that keeps the reply and tells its listeners. Send
 * gives the client a copy of the request, so headers and other fields must be set before it. When
 * the task completes, Finish stores the reply, marks the request done and then calls the
 * listeners.
 */
#include "engine/net/WebRequest.h"

#include <exception>
#include <vector>

#include "engine/core/Exception.h"

namespace engine {

std::shared_ptr<WebRequest> WebRequest::Create(HttpRequest request) {
    // The constructor is private, so std::make_shared cannot reach it. The object must be shared
    // because Send calls shared_from_this.
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(request)));
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return Create(std::move(request));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
    HttpRequest request;
    request.method = "POST";
    request.url = std::move(url);
    request.body = std::move(body);
    if (!contentType.empty()) request.headers.emplace_back("Content-Type", std::move(contentType));
    return Create(std::move(request));
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    _request.headers.emplace_back(std::move(name), std::move(value));
}

void WebRequest::Send(HttpClient& client) {
    if (_sent) return;
    _sent = true;
    // The continuation holds the request alive until the completion event has run.
    client.Send(_request).ContinueWith(
        [self = shared_from_this()](const Task<HttpResponse>& task) { self->Finish(task); });
}

void WebRequest::Abort() {
    _request.cancel.Cancel();
}

void WebRequest::Finish(const Task<HttpResponse>& task) {
    try {
        _response = task.Result();
    } catch (const std::exception& e) {
        // The client reports failures in the reply; this only guards against the unforeseen.
        _response = HttpResponse{};
        _response.networkError = true;
        _response.errorKind = HttpError::Other;
        _response.error = e.what();
    }
    // Set after the reply is written: the release pairs with the acquire in IsDone, so a thread
    // that reads true also sees the finished reply.
    _done.store(true, std::memory_order_release);
    std::vector<CompletedListener> listeners;
    // Ids only grow and the map sorts by id, which gives the order added. Calling from a copy lets
    // a listener add or remove others without breaking the loop, but a removal made now no longer
    // stops one already copied.
    for (auto& [id, listener] : _listeners) listeners.push_back(listener);
    _listeners.clear();
    for (auto& listener : listeners) listener(*this);
}

int WebRequest::AddCompletedListener(CompletedListener listener) {
    int id = _nextListenerId++;
    if (!IsDone()) _listeners.emplace(id, std::move(listener));
    return id;
}

void WebRequest::RemoveCompletedListener(int id) {
    _listeners.erase(id);
}

}  // namespace engine
