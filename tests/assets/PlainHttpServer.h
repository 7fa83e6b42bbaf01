/*
 * Binds a loopback socket to a port picked by the system and answers from a background thread
 * until destruction. The constructor completes bind, port lookup and listen before it starts the
 * thread, so the base URL is usable once the object exists. The thread reads the file table
 * without a lock, as nothing changes it after construction, while the list of requested paths is
 * shared with the caller and guarded by the mutex.
 */
#pragma once
// A tiny plain-HTTP server on 127.0.0.1 for the download tests: answers GETs from a table of
// paths, one connection at a time, on its own thread.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace assettest {

class PlainHttpServer {
public:
    explicit PlainHttpServer(std::map<std::string, std::string> files) : _files(std::move(files)) {
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(_fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 asks the system for a free port, so runs side by side do not collide. The
        // getsockname call below reads back the number it chose.
        addr.sin_port = 0;
        ::bind(_fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
        socklen_t len = sizeof(addr);
        ::getsockname(_fd, reinterpret_cast<sockaddr*>(&addr), &len);
        _port = ntohs(addr.sin_port);
        ::listen(_fd, 8);
        _thread = std::thread([this] { Serve(); });
    }
    ~PlainHttpServer() {
        // The flag goes up before the shutdown, which on Linux makes a blocked accept fail and so
        // ends Serve. Without that wake-up the join would wait forever for a connection.
        _stop = true;
        ::shutdown(_fd, SHUT_RDWR);
        ::close(_fd);
        _thread.join();
    }
    PlainHttpServer(const PlainHttpServer&) = delete;
    PlainHttpServer& operator=(const PlainHttpServer&) = delete;

    // The base already holds the /bundles/ part, so keys of the file table need it too:
    // "characters" is looked up as "/bundles/characters".
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_port) + "/bundles/"; }
    std::vector<std::string> Requested() const {
        std::lock_guard lock(_mutex);
        return _requested;
    }

private:
    void Serve() {
        while (!_stop) {
            int client = ::accept(_fd, nullptr, nullptr);
            if (client < 0) return;
            std::string request;
            char buffer[1024];
            // Reads up to the blank line that ends the headers, which may arrive in several
            // pieces. A peer that closes early ends the loop, and what came so far is still
            // handled.
            while (request.find("\r\n\r\n") == std::string::npos) {
                auto n = ::recv(client, buffer, sizeof(buffer), 0);
                if (n <= 0) break;
                request.append(buffer, static_cast<std::size_t>(n));
            }
            const auto first = request.find(' ');
            // The target lies between the first two spaces: in "GET /bundles/a HTTP/1.1" they are
            // at 3 and 14, giving the 10 characters from 4.
            const auto second = request.find(' ', first + 1);
            std::string target =
                first == std::string::npos ? "" : request.substr(first + 1, second - first - 1);
            {
                std::lock_guard lock(_mutex);
                // Recorded before the reply goes out, so a client that has its answer also finds
                // its path in Requested, 404s included.
                _requested.push_back(target);
            }
            std::string reply;
            auto it = _files.find(target);
            if (it == _files.end())
                reply = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            else
                reply = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(it->second.size()) +
                        "\r\nConnection: close\r\n\r\n" + it->second;
            std::size_t sent = 0;
            while (sent < reply.size()) {
                // One send may take only part of the reply, hence the loop. MSG_NOSIGNAL turns a
                // vanished client into an error return instead of a SIGPIPE that would end the
                // test process.
                auto n = ::send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<std::size_t>(n);
            }
            ::close(client);
        }
    }

    std::map<std::string, std::string> _files;
    int _fd = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    mutable std::mutex _mutex;
    std::vector<std::string> _requested;
    std::thread _thread;
};

}  // namespace assettest
