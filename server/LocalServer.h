#pragma once
// The local service: an HTTP server on a loopback port with a route table, a per-path table of
// injected faults and a record of every request received. Asset files, the game backend and the
// account service plug their routes into it.
//
// Routes run on the server's worker threads; everything here may be called from any thread.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "server/ServerFault.h"

namespace httplib {
class Server;
}

namespace vg {

using ServerHeaders = std::vector<std::pair<std::string, std::string>>;

struct ServerRequest {
    std::string method;
    std::string path;
    // The query text as sent (after '?', still percent-encoded); empty when none.
    std::string query;
    // The path as sent, before percent-decoding.
    std::string rawPath;
    ServerHeaders headers;
    std::string body;
    // The query parameters, decoded, in the order sent.
    ServerHeaders params;
    // The route pattern's capture groups, [0] the whole path.
    std::vector<std::string> matches;
    // The fault in force for this request (a default one when none).
    ServerFault fault;

    // The first header of that name, compared without case; empty when absent.
    std::string Header(const std::string& name) const;
    bool HasHeader(const std::string& name) const;
    // The first query parameter of that name; empty when absent.
    std::string Param(const std::string& name) const;
};

struct ServerResponse {
    int status = 200;
    std::string contentType = "application/octet-stream";
    ServerHeaders headers;
    std::string body;
};

struct RequestRecord {
    std::string method;
    std::string path;
    ServerHeaders headers;
    std::string body;
    // The status answered; 0 when no answer was sent (a hang).
    int status = 0;

    std::string Header(const std::string& name) const;
};

class LocalServer {
public:
    using Handler = std::function<ServerResponse(const ServerRequest&)>;

    LocalServer();
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // Adds a route: `pattern` must match the whole path. Routes are tried in the order added.
    // Add routes before Start.
    void Route(const std::string& method, const std::string& pattern, Handler handler);

    // Listens on host:port (port 0: a free one) and serves on threads of its own. False when
    // the port cannot be bound.
    bool Start(int port = 0, const std::string& host = "127.0.0.1");
    // Wakes every stalled answer, stops listening and waits for the workers. Safe to repeat.
    void Stop();
    bool IsRunning() const { return _running.load(); }
    int Port() const { return _port; }
    // "http://<host>:<port>"
    std::string BaseUrl() const;

    // Faults for requests whose path equals `path`.
    void AddFault(const std::string& path, ServerFault fault);
    void ClearFaults();

    // Every request received, in arrival order.
    std::vector<RequestRecord> Requests() const;
    std::vector<RequestRecord> RequestsFor(const std::string& path) const;
    void ClearRequests();

private:
    struct RouteEntry {
        std::string method;
        std::regex pattern;
        Handler handler;
    };

    ServerFault TakeFault(const std::string& path);
    // Waits until the server stops or `limit` passes; false when stopped.
    bool Sleep(std::chrono::milliseconds limit);
    ServerResponse Dispatch(ServerRequest& request);
    void SetStatus(std::size_t record, int status);

    std::unique_ptr<httplib::Server> _http;
    std::thread _thread;
    std::atomic<bool> _running{false};
    int _port = 0;
    std::string _host;

    std::vector<RouteEntry> _routes;

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopping = false;
    std::map<std::string, std::deque<ServerFault>> _faults;
    std::vector<RequestRecord> _records;
};

}  // namespace vg
