#include "server/LocalServer.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>

#include "engine/crypto/Hmac.h"

namespace vg {

namespace {

bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string FindHeader(const ServerHeaders& headers, const std::string& name) {
    for (const auto& [key, value] : headers)
        if (SameName(key, name)) return value;
    return {};
}

}  // namespace

std::string ServerRequest::Header(const std::string& name) const {
    return FindHeader(headers, name);
}

bool ServerRequest::HasHeader(const std::string& name) const {
    return std::any_of(headers.begin(), headers.end(),
                       [&](const auto& h) { return SameName(h.first, name); });
}

std::string ServerRequest::Param(const std::string& name) const {
    for (const auto& [key, value] : params)
        if (key == name) return value;
    return {};
}

std::string RequestRecord::Header(const std::string& name) const {
    return FindHeader(headers, name);
}

LocalServer::LocalServer() : _http(std::make_unique<httplib::Server>()) {}

LocalServer::~LocalServer() {
    Stop();
}

void LocalServer::Route(const std::string& method, const std::string& pattern, Handler handler) {
    _routes.push_back({method, std::regex(pattern), std::move(handler)});
}

std::string LocalServer::BaseUrl() const {
    return "http://" + _host + ":" + std::to_string(_port);
}

void LocalServer::AddFault(const std::string& path, ServerFault fault) {
    std::lock_guard lock(_mutex);
    _faults[path].push_back(std::move(fault));
}

void LocalServer::ClearFaults() {
    std::lock_guard lock(_mutex);
    _faults.clear();
}

std::vector<RequestRecord> LocalServer::Requests() const {
    std::lock_guard lock(_mutex);
    return _records;
}

std::vector<RequestRecord> LocalServer::RequestsFor(const std::string& path) const {
    std::lock_guard lock(_mutex);
    std::vector<RequestRecord> out;
    for (const auto& r : _records)
        if (r.path == path) out.push_back(r);
    return out;
}

void LocalServer::ClearRequests() {
    std::lock_guard lock(_mutex);
    _records.clear();
}

ServerFault LocalServer::TakeFault(const std::string& path) {
    std::lock_guard lock(_mutex);
    auto it = _faults.find(path);
    if (it == _faults.end() || it->second.empty()) return {};
    ServerFault fault = it->second.front();
    if (it->second.front().times > 0 && --it->second.front().times == 0) it->second.pop_front();
    fault.times = 1;
    return fault;
}

bool LocalServer::Sleep(std::chrono::milliseconds limit) {
    std::unique_lock lock(_mutex);
    return !_wake.wait_for(lock, limit, [this] { return _stopping; });
}

void LocalServer::SetStatus(std::size_t record, int status) {
    std::lock_guard lock(_mutex);
    if (record < _records.size()) _records[record].status = status;
}

ServerResponse LocalServer::Dispatch(ServerRequest& request) {
    const std::string method = request.method == "HEAD" ? "GET" : request.method;
    // Routes match the path as sent, so that an encoded "/" inside a segment (a box id) stays in
    // its segment; the captured parts are decoded for the handlers.
    const std::string& sent = request.rawPath.empty() ? request.path : request.rawPath;
    bool pathKnown = false;
    for (const auto& route : _routes) {
        std::smatch match;
        if (!std::regex_match(sent, match, route.pattern)) continue;
        pathKnown = true;
        if (route.method != method) continue;
        request.matches.clear();
        for (const auto& part : match) request.matches.push_back(engine::crypto::PercentDecode(part.str()));
        return route.handler(request);
    }
    ServerResponse response;
    response.status = pathKnown ? 405 : 404;
    response.contentType = "text/plain";
    response.body = pathKnown ? "Method Not Allowed" : "Not Found";
    return response;
}

bool LocalServer::Start(int port, const std::string& host) {
    if (_running) return true;
    _host = host;
    auto handle = [this](const httplib::Request& req, httplib::Response& res) {
        ServerRequest request;
        request.method = req.method;
        request.path = req.path;
        const std::size_t question = req.target.find('?');
        request.rawPath = req.target.substr(0, question);
        if (question != std::string::npos) request.query = req.target.substr(question + 1);
        request.body = req.body;
        for (const auto& [key, value] : req.headers) request.headers.emplace_back(key, value);
        for (const auto& [key, value] : req.params) request.params.emplace_back(key, value);
        request.fault = TakeFault(req.path);
        std::size_t record = 0;
        {
            std::lock_guard lock(_mutex);
            record = _records.size();
            _records.push_back({request.method, request.path, request.headers, request.body, 0});
        }
        const ServerFault& fault = request.fault;
        if (fault.delay.count() > 0 && !Sleep(fault.delay)) return;
        if (fault.hang) {
            Sleep(fault.hangLimit);
            // Closing without an answer: the client sees the connection end.
            res.status = 500;
            res.set_header("Connection", "close");
            res.set_content_provider(1, "text/plain",
                                     [](size_t, size_t, httplib::DataSink&) { return false; });
            return;
        }
        ServerResponse response;
        if (fault.status != 0) {
            response.status = fault.status;
            response.contentType = "text/plain";
            response.body = fault.body;
        } else {
            response = Dispatch(request);
        }
        if (!fault.contentType.empty()) response.contentType = fault.contentType;
        SetStatus(record, response.status);
        res.status = response.status;
        for (const auto& [key, value] : response.headers) res.set_header(key, value);
        auto body = std::make_shared<std::string>(std::move(response.body));
        const bool shaped = fault.cutAfterBytes || fault.hangAfterBytes || fault.extraLength > 0 ||
                            fault.pieceBytes > 0 || fault.noContentLength || fault.dropConnection;
        if (!shaped) {
            res.set_content(*body, response.contentType);
            return;
        }
        // Where the body stops short of its end, and whether it stalls there first.
        std::size_t stopAt = body->size();
        bool stall = false;
        if (fault.cutAfterBytes) stopAt = std::min(stopAt, *fault.cutAfterBytes);
        if (fault.dropConnection) stopAt = 0;
        if (fault.hangAfterBytes && *fault.hangAfterBytes <= stopAt) {
            stopAt = *fault.hangAfterBytes;
            stall = true;
        }
        const bool complete = stopAt == body->size() && fault.extraLength == 0 && !fault.dropConnection;
        const std::size_t piece = fault.pieceBytes > 0 ? fault.pieceBytes : body->size() + 1;
        auto write = [this, body, stopAt, stall, complete, piece, fault](std::size_t offset,
                                                                         httplib::DataSink& sink) {
            if (offset >= stopAt) {
                if (stall) Sleep(fault.hangLimit);
                if (complete && fault.noContentLength) sink.done();
                return complete;
            }
            if (offset > 0 && fault.pieceDelay.count() > 0 && !Sleep(fault.pieceDelay)) return false;
            const std::size_t n = std::min(piece, stopAt - offset);
            return sink.write(body->data() + offset, n);
        };
        if (fault.noContentLength) {
            res.set_chunked_content_provider(
                response.contentType,
                [write](size_t offset, httplib::DataSink& sink) { return write(offset, sink); });
        } else {
            // A dropped connection announces one byte more than it sends, even for an empty body.
            const std::size_t announced = body->size() + fault.extraLength + (fault.dropConnection ? 1 : 0);
            res.set_content_provider(
                announced, response.contentType,
                [write](size_t offset, size_t, httplib::DataSink& sink) { return write(offset, sink); });
        }
    };
    // httplib would slice bodies by the Range header itself; ranges are the routes' business.
    _http->set_pre_routing_handler([](const httplib::Request& req, httplib::Response&) {
        const_cast<httplib::Request&>(req).ranges.clear();
        return httplib::Server::HandlerResponse::Unhandled;
    });
    _http->Get(".*", handle);
    _http->Post(".*", handle);
    _http->Put(".*", handle);
    _http->Delete(".*", handle);
    _http->Patch(".*", handle);
    _http->Options(".*", handle);
    // One request per connection: no idle connection keeps a worker when the server stops.
    _http->set_keep_alive_max_count(1);
    {
        std::lock_guard lock(_mutex);
        _stopping = false;
    }
    if (port == 0) {
        _port = _http->bind_to_any_port(host);
        if (_port <= 0) return false;
    } else {
        if (!_http->bind_to_port(host, port)) return false;
        _port = port;
    }
    _running = true;
    auto listening = std::make_shared<std::atomic<bool>>(true);
    _thread = std::thread([this, listening] {
        _http->listen_after_bind();
        listening->store(false);
    });
    // A stop that comes before the accept loop runs would be lost, and the loop would never end.
    while (!_http->is_running() && listening->load())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void LocalServer::Stop() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_running.exchange(false)) _http->stop();
    if (_thread.joinable()) _thread.join();
}

}  // namespace vg
