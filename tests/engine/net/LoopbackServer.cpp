#include "tests/engine/net/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <stdexcept>

#include <fmt/format.h>

namespace testutil {

namespace {

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast is needed because tolower is undefined for negative values, which a
               // plain char may hold.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

int ListenOnLoopback(int& port, bool listen) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket");
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one; getsockname below reads back which it was.
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) throw std::runtime_error("bind");
    if (listen && ::listen(fd, 16) != 0) throw std::runtime_error("listen");
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

std::string BioText(BIO* bio) {
    char* data = nullptr;
    long n = BIO_get_mem_data(bio, &data);
    // The pointer leads into the BIO's own memory, so the text must be copied before the BIO is
    // freed.
    return std::string(data, static_cast<size_t>(n));
}

}  // namespace

std::string ReceivedRequest::Header(std::string_view name) const {
    // The first match wins. A missing header and one with an empty value both give an empty
    // string.
    for (const auto& [k, v] : headers)
        if (SameName(k, name)) return v;
    return {};
}

TestCertificate TestCertificate::Make() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    // The field counts from zero, so 2 means X.509 version 3, which extensions require.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600 * 24);
    X509_set_pubkey(cert, key);
    // Points into the certificate, so it is edited in place and must not be freed. Using the same
    // name as issuer makes the certificate self-issued.
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                              std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
        X509_add_ext(cert, ext, -1);
        // X509_add_ext stores a copy, so this one is still ours to free.
        X509_EXTENSION_free(ext);
    }
    // Comes after every field and extension is set, because the signature covers them.
    X509_sign(cert, key, EVP_sha256());

    TestCertificate out;
    BIO* certBio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(certBio, cert);
    out.certPem = BioText(certBio);
    BIO_free(certBio);
    BIO* keyBio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(keyBio, key, nullptr, nullptr, 0, nullptr, nullptr);
    out.keyPem = BioText(keyBio);
    BIO_free(keyBio);
    X509_free(cert);
    EVP_PKEY_free(key);
    return out;
}

int ClosedPort() {
    int port = 0;
    // Bound but never listening, then closed, so a connection to this port is refused unless
    // another process takes it in the meantime.
    int fd = ListenOnLoopback(port, false);
    ::close(fd);
    return port;
}

LoopbackServer::LoopbackServer(Handler handler, const TestCertificate* tls) : _handler(std::move(handler)) {
    // A client that hangs up mid-reply must show as a failed write, not end the test run.
    std::signal(SIGPIPE, SIG_IGN);
    if (tls) {
        _tls = true;
        SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
        BIO* certBio = BIO_new_mem_buf(tls->certPem.data(), static_cast<int>(tls->certPem.size()));
        X509* cert = PEM_read_bio_X509(certBio, nullptr, nullptr, nullptr);
        BIO* keyBio = BIO_new_mem_buf(tls->keyPem.data(), static_cast<int>(tls->keyPem.size()));
        EVP_PKEY* key = PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr);
        SSL_CTX_use_certificate(ctx, cert);
        SSL_CTX_use_PrivateKey(ctx, key);
        // The context holds its own references to the certificate and key, so the local ones can
        // go.
        X509_free(cert);
        EVP_PKEY_free(key);
        BIO_free(certBio);
        BIO_free(keyBio);
        _sslContext = ctx;
    }
    _listenFd = ListenOnLoopback(_port, true);
    // Started last, because Run uses the socket, handler and TLS context set up above.
    _thread = std::thread([this] { Run(); });
}

LoopbackServer::~LoopbackServer() {
    // Joins the thread first, since Serve creates sessions from the context freed below.
    Stop();
    if (_sslContext) SSL_CTX_free(static_cast<SSL_CTX*>(_sslContext));
}

void LoopbackServer::Stop() {
    {
        // Setting the flag under the lock keeps WaitForStop from missing the signal between its
        // check and its wait. The socket is closed only after the join, as Run still polls it. A
        // second call finds nothing left to do.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _stopSignal.notify_all();
    if (_thread.joinable()) _thread.join();
    if (_listenFd >= 0) ::close(_listenFd);
    _listenFd = -1;
}

std::string LoopbackServer::Url(std::string_view path) const {
    return fmt::format("{}://127.0.0.1:{}{}", _tls ? "https" : "http", _port, path);
}

std::vector<ReceivedRequest> LoopbackServer::Received() const {
    std::lock_guard lock(_mutex);
    return _received;
}

std::string LoopbackServer::Reply(int status, std::string_view body, const engine::HttpHeaders& headers) {
    std::string out =
        fmt::format("HTTP/1.1 {} Test\r\nContent-Length: {}\r\nConnection: close\r\n", status, body.size());
    for (const auto& [k, v] : headers) out += k + ": " + v + "\r\n";
    out += "\r\n";
    out += body;
    return out;
}

bool LoopbackServer::WaitForStop(int ms) {
    std::unique_lock lock(_mutex);
    // The predicate form returns true when stopping, so the result is inverted: true means the
    // full time passed.
    return !_stopSignal.wait_for(lock, std::chrono::milliseconds(ms), [this] { return _stopping.load(); });
}

void LoopbackServer::Run() {
    while (!_stopping) {
        pollfd p{_listenFd, POLLIN, 0};
        // The short timeout lets an idle server notice the stop flag within about 20 ms.
        if (::poll(&p, 1, 20) <= 0) continue;
        int fd = ::accept4(_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        // A silent client must not wedge the server.
        timeval tv{2, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        Serve(fd);
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
    }
}

void LoopbackServer::Serve(int fd) {
    SSL* ssl = nullptr;
    if (_tls) {
        ssl = SSL_new(static_cast<SSL_CTX*>(_sslContext));
        SSL_set_fd(ssl, fd);
        if (SSL_accept(ssl) != 1) {
            // Empties this thread's OpenSSL error queue, so that a failed handshake does not
            // confuse the next connection.
            ERR_clear_error();
            SSL_free(ssl);
            return;
        }
    }
    auto readSome = [&](char* buf, int size) -> int {
        if (ssl) return SSL_read(ssl, buf, size);
        return static_cast<int>(::recv(fd, buf, static_cast<size_t>(size), 0));
    };
    std::string data;
    char buf[16384];
    size_t headerEnd = std::string::npos;
    // Searches everything read so far, so a blank line split across two reads is still found. A
    // close, an error or the receive timeout ends the loop without a request.
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
        int n = readSome(buf, sizeof buf);
        if (n <= 0) break;
        data.append(buf, static_cast<size_t>(n));
    }
    if (headerEnd != std::string::npos) {
        ReceivedRequest req;
        std::string_view head(data.data(), headerEnd);
        size_t lineEnd = head.find("\r\n");
        std::string_view first = head.substr(0, lineEnd);
        // For "GET /x HTTP/1.1" the spaces are at 3 and 6, so the target is the 2 characters from
        // position 4.
        size_t s1 = first.find(' '), s2 = first.rfind(' ');
        req.method = std::string(first.substr(0, s1));
        req.target = std::string(first.substr(s1 + 1, s2 - s1 - 1));
        while (lineEnd != std::string_view::npos && lineEnd < head.size()) {
            size_t next = head.find("\r\n", lineEnd + 2);
            // lineEnd stands on the line break before the header, hence the + 2. The last header
            // has no break after it, so it runs to the end of head.
            std::string_view line = head.substr(
                lineEnd + 2, next == std::string_view::npos ? std::string_view::npos : next - lineEnd - 2);
            if (auto colon = line.find(':'); colon != std::string_view::npos) {
                std::string_view value = line.substr(colon + 1);
                while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
                req.headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
            }
            lineEnd = next;
        }
        size_t length = 0;
        if (auto cl = req.Header("Content-Length"); !cl.empty()) length = std::stoul(cl);
        // Body bytes may have arrived together with the headers; only the remainder is read below.
        req.body = data.substr(headerEnd + 4);
        while (req.body.size() < length) {
            int n = readSome(buf, sizeof buf);
            if (n <= 0) break;
            req.body.append(buf, static_cast<size_t>(n));
        }
        {
            std::lock_guard lock(_mutex);
            // Recorded before the handler runs, so tests can see a request whose handler is still
            // sleeping. The lock must be released by then, because Connection::Sleep takes the
            // same mutex.
            _received.push_back(req);
        }
        Connection connection(*this, fd, ssl);
        _handler(req, connection);
    }
    if (ssl) {
        SSL_shutdown(ssl);
        SSL_free(ssl);
    }
}

bool Connection::Write(std::string_view bytes) {
    // One call may take only part of the data, so this goes on with the rest until all is sent or
    // the peer is gone.
    while (!bytes.empty()) {
        int n = _ssl ? SSL_write(static_cast<SSL*>(_ssl), bytes.data(), static_cast<int>(bytes.size()))
                     : static_cast<int>(::send(_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL));
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool Connection::Sleep(int ms) {
    return _server.WaitForStop(ms);
}

}  // namespace testutil
