#pragma once
// The HTTP client: each transfer runs on a worker thread of its own and completes a task whose
// continuations run on the main thread. Certificate and host verification are always on.

#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/Task.h"
#include "engine/net/CancelToken.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine {

class HttpClient {
public:
    HttpClient();
    // Stops every transfer in flight and waits for its worker; their tasks still complete
    // (as canceled replies).
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The client the game uses by default; lives until the process ends.
    static HttpClient& Shared();

    // The certificate bundle used to verify servers (PEM). Empty: libcurl's built-in default.
    // Android has no system bundle, so the package supplies one.
    static void SetCaFile(const std::string& path);
    static std::string CaFile();

    Task<HttpResponse> Send(HttpRequest request);
    Task<HttpResponse> Get(std::string url, HttpHeaders headers = {});
    Task<HttpResponse> Post(std::string url, std::string body, std::string contentType,
                            HttpHeaders headers = {});

    // Transfers whose worker has not finished yet.
    size_t ActiveTransfers() const;

    // Runs one transfer on the calling thread; this is the body of each worker.
    // `stop` is checked beside the request's own cancel token.
    static HttpResponse Perform(const HttpRequest& request, const CancelToken& stop = {});

private:
    struct Worker;
    void ReapFinished();

    CancelToken _stop;
    mutable std::mutex _mutex;
    std::list<std::shared_ptr<Worker>> _workers;
};

}  // namespace engine
