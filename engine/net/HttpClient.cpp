/*
 * Runs HTTP requests through libcurl, one thread per request, and hands each reply back as a Task.
 * Get and Post fill in a request for Send, which joins finished workers and starts a thread that
 * calls Perform. Perform checks the request, configures curl and drives the transfer in a loop,
 * sharing a Transfer with the curl callbacks that holds the reply, the activity times and the
 * reason for stopping. Failures it detects are written into the response. The destructor cancels
 * the stop token that transfers poll, then joins their threads.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>

#include <fmt/format.h>

#include "engine/core/Dispatcher.h"

namespace engine {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Both the constructor and Perform call this; call_once makes concurrent callers wait until the
// single initialisation has finished.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The mutex guards path, which workers read while another thread may be setting it.
struct CaSetting {
    std::mutex mutex;
    std::string path;
};

CaSetting& Ca() {
    static CaSetting setting;
    return setting;
}

bool IsToken(std::string_view s) {
    if (s.empty()) return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        // isalnum is undefined for negative values, which a plain char can hold.
        auto u = static_cast<unsigned char>(c);
        return std::isalnum(u) || std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
    });
}

// Header values must not smuggle extra header lines into the request.
bool IsSafeValue(std::string_view s) {
    // A NUL is refused too, because curl receives these strings through c_str() and would see them
    // cut short there.
    return std::none_of(s.begin(), s.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

std::string Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return std::string(s);
}

// Why our own code ended a transfer. It is kept apart from curl's result, which would show only a
// general write or callback error.
enum class Abort { None, Canceled, RequestTimeout, ReadTimeout, StoppedByReader, TooLarge };

// State of one transfer, on Perform's stack and passed to the callbacks as their user pointer. It
// holds references, so the request, token and response must outlive it.
struct Transfer {
    const HttpRequest& request;
    const CancelToken& stop;
    HttpResponse& response;
    CURL* easy = nullptr;
    SteadyClock::time_point start = SteadyClock::now();
    // Initialised from start, so it must stay declared after it.
    SteadyClock::time_point lastActivity = start;
    bool headersDone = false;
    Abort abort = Abort::None;

    // Worker-thread only: curl calls back on the thread that drives the transfer.
    Abort Check() const {
        // Tested first, so cancellation wins when a time-out has also passed.
        if (request.cancel.IsCanceled() || stop.IsCanceled()) return Abort::Canceled;
        auto now = SteadyClock::now();
        auto ms = [](auto d) { return std::chrono::duration_cast<std::chrono::milliseconds>(d).count(); };
        int timeout = request.timeoutMs > 0 ? request.timeoutMs : HttpRequest::DefaultTimeoutMs;
        int readTimeout = request.readTimeoutMs > 0 ? request.readTimeoutMs : HttpRequest::DefaultTimeoutMs;
        // Until the headers are complete the total time counts; afterwards only silence does. With
        // a read time-out of 5000 ms, a body that delivers a piece every 4 seconds can run on
        // without limit.
        if (!headersDone && ms(now - start) > timeout) return Abort::RequestTimeout;
        if (headersDone && ms(now - lastActivity) > readTimeout) return Abort::ReadTimeout;
        return Abort::None;
    }
};

// curl calls this once per header line, including the status line and the closing blank line.
// Returning anything but n would make curl fail the transfer.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    size_t n = size * count;
    std::string_view line(data, n);
    t.lastActivity = SteadyClock::now();
    if (line.rfind("HTTP/", 0) == 0) {
        // A new reply (after a redirect or an interim 100): only the last one counts.
        t.response.headers.clear();
        // The request time-out applies again, still counted from the original start, so redirects
        // share one allowance.
        t.headersDone = false;
    } else if (line == "\r\n" || line == "\n") {
        // The blank line closes the header block; the status is stored now so that onData can
        // already see it.
        t.headersDone = true;
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        t.response.status = status;
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
        t.response.headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    return n;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    size_t n = size * count;
    t.lastActivity = SteadyClock::now();
    t.headersDone = true;
    if (t.response.status == 0) curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &t.response.status);
    // With a reader set, the data goes only to it: response.body stays empty and maxBodyBytes is
    // not applied.
    if (t.request.onData) {
        if (!t.request.onData(t.response, std::string_view(data, n))) {
            t.abort = Abort::StoppedByReader;
            return CURL_WRITEFUNC_ERROR;
        }
        return n;
    }
    // Checked before appending, so the stored body stays within the limit: with 90 of 100 bytes
    // held, a piece of 20 is refused whole and the 90 remain.
    if (t.response.body.size() + n > t.request.maxBodyBytes) {
        t.abort = Abort::TooLarge;
        return CURL_WRITEFUNC_ERROR;
    }
    t.response.body.append(data, n);
    return n;
}

// A non-zero return makes curl abort. This applies the same checks as Perform's loop while curl is
// busy inside a call, and keeps the first reason found.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto& t = *static_cast<Transfer*>(user);
    if (t.abort == Abort::None) t.abort = t.Check();
    return t.abort == Abort::None ? 0 : 1;
}

// Leaves status, headers and body as they are, so a failed response may still carry what had
// arrived.
void Fail(HttpResponse& r, HttpError kind, std::string text) {
    r.networkError = true;
    r.errorKind = kind;
    r.error = std::move(text);
}

// Consulted only when we did not stop the transfer ourselves. Codes not listed, such as too many
// redirects, become Other.
HttpError KindOf(CURLcode code) {
    switch (code) {
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return HttpError::InvalidRequest;
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
            return HttpError::ConnectionFailed;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpError::Timeout;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_SSL_SHUTDOWN_FAILED:
        case CURLE_USE_SSL_FAILED:
            return HttpError::Tls;
        default:
            return HttpError::Other;
    }
}

void FailForAbort(HttpResponse& r, Abort abort, const HttpRequest& request) {
    switch (abort) {
        case Abort::Canceled:
            Fail(r, HttpError::Canceled, "Request canceled");
            break;
        case Abort::RequestTimeout:
            Fail(r, HttpError::Timeout, fmt::format("Request timed out after {} ms", request.timeoutMs));
            break;
        case Abort::ReadTimeout:
            Fail(r, HttpError::Timeout, fmt::format("Read timed out after {} ms", request.readTimeoutMs));
            break;
        // Shares the Canceled kind with a real cancellation; only the text tells them apart.
        case Abort::StoppedByReader:
            Fail(r, HttpError::Canceled, "Transfer stopped by its reader");
            break;
        case Abort::TooLarge:
            Fail(r, HttpError::Other, fmt::format("Reply body larger than {} bytes", request.maxBodyBytes));
            break;
        case Abort::None:
            break;
    }
}

// Frees the curl objects on every way out of Perform. The easy handle leaves the multi handle
// before either is cleaned up, and the header list goes last because the easy handle refers to it.
struct CurlHandles {
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    curl_slist* headers = nullptr;
    ~CurlHandles() {
        if (multi && easy) curl_multi_remove_handle(multi, easy);
        if (easy) curl_easy_cleanup(easy);
        if (multi) curl_multi_cleanup(multi);
        curl_slist_free_all(headers);
    }
};

}  // namespace

// A thread and the flag it raises as its last step, which tells ReapFinished that joining will not
// wait for a transfer.
struct HttpClient::Worker {
    std::thread thread;
    std::atomic<bool> done{false};
};

HttpClient::HttpClient() {
    InitCurlOnce();
    // Made before any client so that it outlives the shared one, whose workers read it at exit.
    Ca();
}

HttpClient::~HttpClient() {
    // Must come before the joins: the workers' copies share this flag, so running transfers stop
    // early instead of being waited out.
    _stop.Cancel();
    std::list<std::shared_ptr<Worker>> workers;
    {
        std::lock_guard lock(_mutex);
        // Taken out under the lock but joined after it is released, so the mutex is not held
        // during the wait.
        workers.swap(_workers);
    }
    for (auto& w : workers)
        if (w->thread.joinable()) w->thread.join();
}

HttpClient& HttpClient::Shared() {
    // The dispatcher must outlive the shared client, whose workers post to it while it shuts down.
    Dispatcher::Main();
    static HttpClient client;
    return client;
}

// A transfer reads the path once during its setup, so a change affects only later ones. An empty
// path leaves curl's default in place.
void HttpClient::SetCaFile(const std::string& path) {
    std::lock_guard lock(Ca().mutex);
    Ca().path = path;
}

std::string HttpClient::CaFile() {
    std::lock_guard lock(Ca().mutex);
    return Ca().path;
}

// Runs at each Send, so a finished thread stays unjoined until the next request or the destructor.
void HttpClient::ReapFinished() {
    std::list<std::shared_ptr<Worker>> finished;
    {
        std::lock_guard lock(_mutex);
        for (auto it = _workers.begin(); it != _workers.end();) {
            if ((*it)->done.load()) {
                finished.push_back(std::move(*it));
                it = _workers.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto& w : finished) w->thread.join();
}

// Counts by flag, because the list also holds finished workers that have not been reaped.
size_t HttpClient::ActiveTransfers() const {
    std::lock_guard lock(_mutex);
    return static_cast<size_t>(
        std::count_if(_workers.begin(), _workers.end(), [](auto& w) { return !w->done.load(); }));
}

Task<HttpResponse> HttpClient::Send(HttpRequest request) {
    // Must run before the lock below, since it takes the same mutex.
    ReapFinished();
    TaskCompletionSource<HttpResponse> source;
    auto worker = std::make_shared<Worker>();
    // The worker owns copies of everything it reads; the client only joins it.
    std::lock_guard lock(_mutex);
    // The thread has only a raw pointer to its Worker, so the list entry must live until the join.
    // An owning pointer could let the thread destroy its own joinable std::thread, which
    // terminates the program.
    worker->thread =
        std::thread([source, request = std::move(request), stop = _stop, w = worker.get()]() mutable {
            HttpResponse response = Perform(request, stop);
            source.SetResult(std::move(response));
            // Raised after the result is set, so ActiveTransfers may briefly count a request whose
            // task is already complete.
            w->done.store(true);
        });
    _workers.push_back(std::move(worker));
    return source.GetTask();
}

Task<HttpResponse> HttpClient::Get(std::string url, HttpHeaders headers) {
    HttpRequest request;
    request.url = std::move(url);
    request.headers = std::move(headers);
    return Send(std::move(request));
}

Task<HttpResponse> HttpClient::Post(std::string url, std::string body, std::string contentType,
                                    HttpHeaders headers) {
    HttpRequest request;
    request.method = "POST";
    request.url = std::move(url);
    request.body = std::move(body);
    request.headers = std::move(headers);
    // With an empty type and no such header from the caller, curl sends its own default for a
    // POST, application/x-www-form-urlencoded.
    if (!contentType.empty()) request.headers.emplace_back("Content-Type", std::move(contentType));
    return Send(std::move(request));
}

// Blocks the calling thread until the transfer ends. It uses no client object, only the request
// and the token.
HttpResponse HttpClient::Perform(const HttpRequest& request, const CancelToken& stop) {
    InitCurlOnce();
    HttpResponse response;
    if (!IsToken(request.method)) {
        Fail(response, HttpError::InvalidRequest, "Invalid HTTP method");
        return response;
    }
    if (request.url.empty() || !IsSafeValue(request.url)) {
        Fail(response, HttpError::InvalidRequest, "Invalid URL");
        return response;
    }
    CurlHandles h;
    if (!h.easy || !h.multi) {
        Fail(response, HttpError::Other, "Could not start a transfer");
        return response;
    }
    bool hasExpect = false;
    for (const auto& [name, value] : request.headers) {
        if (!IsToken(name) || !IsSafeValue(value)) {
            Fail(response, HttpError::InvalidRequest, fmt::format("Invalid request header \"{}\"", name));
            return response;
        }
        // curl reads "Name:" without a value as an order to drop that header; "Name;" sends it
        // empty.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        // curl copies the string, so line may go out of scope each round.
        h.headers = curl_slist_append(h.headers, line.c_str());
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        hasExpect = hasExpect || lower == "expect";
    }
    // libcurl would otherwise wait for a "100 Continue" before sending larger bodies.
    if (!hasExpect && !request.body.empty()) h.headers = curl_slist_append(h.headers, "Expect:");

    Transfer t{request, stop, response};
    t.easy = h.easy;
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* e = h.easy;
    int timeout = request.timeoutMs > 0 ? request.timeoutMs : HttpRequest::DefaultTimeoutMs;
    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    // Keeps curl from using signals for time-outs, which does not suit a program with many
    // threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errorText);
    // Only the web: no file://, no other protocol reachable through a URL or a redirect.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // With zero or fewer redirects allowed, the 3xx reply itself is the result; going over a
    // positive limit is an error.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, request.maxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(std::max(request.maxRedirects, 0)));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 requires the certificate to name the host, in addition to the chain check above.
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    std::string ca = CaFile();
    if (!ca.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, ca.c_str());
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout));
    curl_easy_setopt(e, CURLOPT_USERAGENT, "voxelgame");
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    // curl calls the progress function only when this is turned off.
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t);
    if (h.headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, h.headers);
    std::string range;
    if (request.rangeStart) {
        // A start of 500 gives "500-", from byte 500 to the end. A server may ignore it and send
        // everything with status 200 instead of 206.
        range = fmt::format("{}-", *request.rangeStart);
        curl_easy_setopt(e, CURLOPT_RANGE, range.c_str());
    }
    // GET and HEAD send no body, even if the request has one.
    if (request.method == "GET") {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else if (request.method == "HEAD") {
        // Tells curl to expect no body; merely renaming the method would leave it waiting for one.
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else {
        if (request.method == "POST")
            curl_easy_setopt(e, CURLOPT_POST, 1L);
        else
            curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // An empty POST must set its fields too, or curl would take the body from its read
        // callback, which is standard input by default.
        if (request.method == "POST" || !request.body.empty()) {
            // curl keeps this pointer without copying, so the request must stay alive and
            // unchanged. The explicit size lets a body contain NUL bytes.
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, request.body.data());
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        }
    }

    curl_multi_add_handle(h.multi, e);
    // Driving the transfer ourselves lets cancellation and the time-outs act within one poll
    // period even while curl waits on a silent socket.
    CURLcode result = CURLE_OK;
    for (;;) {
        int running = 0;
        CURLMcode mc = curl_multi_perform(h.multi, &running);
        if (mc != CURLM_OK) {
            Fail(response, HttpError::Other, curl_multi_strerror(mc));
            return response;
        }
        // No transfer is running any more, whether it succeeded or failed; the queued message
        // carries its result.
        if (running == 0) {
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(h.multi, &left))
                if (msg->msg == CURLMSG_DONE) result = msg->data.result;
            break;
        }
        if (t.abort == Abort::None) t.abort = t.Check();
        // Leaves the transfer unfinished; the CurlHandles destructor detaches and frees it.
        if (t.abort != Abort::None) break;
        // Wakes on socket activity or after 20 ms, which bounds how long a cancellation goes
        // unnoticed here.
        curl_multi_poll(h.multi, nullptr, 0, 20, nullptr);
    }

    long status = 0;
    if (curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK && status != 0)
        response.status = status;
    // Our own reason comes first, because a callback that stops the transfer also leaves an error
    // in result. A 404 is neither case: it counts as a completed transfer, and only the status
    // shows it.
    if (t.abort != Abort::None) {
        FailForAbort(response, t.abort, request);
    } else if (result != CURLE_OK) {
        // The buffer holds curl's more detailed message but can be empty, so the general text for
        // the code is the fallback.
        Fail(response, KindOf(result), errorText[0] ? errorText : curl_easy_strerror(result));
    }
    return response;
}

}  // namespace engine
