#pragma once
// A tiny blocking HTTP server on 127.0.0.1 for the client's tests: one connection at a time,
// each answered by a handler, optionally over TLS with a freshly made self-signed certificate.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/net/HttpResponse.h"

namespace testutil {

struct ReceivedRequest {
    std::string method;
    std::string target;
    engine::HttpHeaders headers;
    std::string body;
    std::string Header(std::string_view name) const;
};

class LoopbackServer;

// The accepted connection, as the handler sees it.
class Connection {
public:
    bool Write(std::string_view bytes);
    // Waits, but wakes early when the server stops; false then.
    bool Sleep(int ms);

private:
    friend class LoopbackServer;
    Connection(LoopbackServer& server, int fd, void* ssl) : _server(server), _fd(fd), _ssl(ssl) {}
    LoopbackServer& _server;
    int _fd;
    void* _ssl;
};

// A self-signed certificate for the IP address 127.0.0.1 only (not for "localhost").
struct TestCertificate {
    std::string certPem;
    std::string keyPem;
    static TestCertificate Make();
};

class LoopbackServer {
public:
    using Handler = std::function<void(const ReceivedRequest&, Connection&)>;

    explicit LoopbackServer(Handler handler, const TestCertificate* tls = nullptr);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return _port; }
    std::string Url(std::string_view path = "/") const;
    std::vector<ReceivedRequest> Received() const;
    void Stop();

    // A complete reply with Content-Length and "Connection: close".
    static std::string Reply(int status, std::string_view body, const engine::HttpHeaders& headers = {});

private:
    friend class Connection;
    void Run();
    void Serve(int fd);
    bool WaitForStop(int ms);

    Handler _handler;
    bool _tls = false;
    void* _sslContext = nullptr;
    int _listenFd = -1;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    mutable std::mutex _mutex;
    std::condition_variable _stopSignal;
    std::vector<ReceivedRequest> _received;
    std::thread _thread;
};

// A port on 127.0.0.1 where nothing listens.
int ClosedPort();

}  // namespace testutil
