#pragma once
// One web request as an operation object: configure, Send, then poll IsDone or listen for the
// completion event, which is raised on the main thread. Awaiters build on this.

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine {

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    using CompletedListener = std::function<void(WebRequest&)>;

    static std::shared_ptr<WebRequest> Create(HttpRequest request);
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body, std::string contentType);

    // The request to configure before Send.
    HttpRequest& Request() { return _request; }
    void SetRequestHeader(std::string name, std::string value);

    // Starts the transfer; later calls do nothing. The request stays alive until it is done.
    void Send(HttpClient& client = HttpClient::Shared());
    // Stops the transfer; it then completes with a canceled reply.
    void Abort();

    bool IsSent() const { return _sent; }
    bool IsDone() const { return _done.load(std::memory_order_acquire); }
    // Empty until done.
    const HttpResponse& Response() const { return _response; }
    long ResponseCode() const { return _response.status; }
    const std::string& Error() const { return _response.error; }
    const std::string& Text() const { return _response.body; }

    // Called on the main thread when the request ends, in the order added. A listener added
    // after the request is done is not called: check IsDone first.
    int AddCompletedListener(CompletedListener listener);
    void RemoveCompletedListener(int id);

private:
    explicit WebRequest(HttpRequest request) : _request(std::move(request)) {}
    void Finish(const Task<HttpResponse>& task);

    HttpRequest _request;
    HttpResponse _response;
    bool _sent = false;
    std::atomic<bool> _done{false};
    int _nextListenerId = 1;
    std::map<int, CompletedListener> _listeners;
};

}  // namespace engine
