#pragma once
// A fault the local service injects into its answers, so that clients can be tested against
// servers that misbehave the way real ones do.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace vg {

struct ServerFault {
    // Answer with this status instead of running the route (0: run the route), with `body`.
    int status = 0;
    // Wait this long before answering.
    std::chrono::milliseconds delay{0};
    // Send no answer at all until the server stops (or `hangLimit` passes): the client's
    // time-out is what ends the request.
    bool hang = false;
    // Send the headers and this many body bytes, then stall as `hang` does.
    std::optional<std::size_t> hangAfterBytes;
    std::chrono::milliseconds hangLimit{60000};
    // Close the connection after this many body bytes.
    std::optional<std::size_t> cutAfterBytes;
    // Announce this many bytes more than the body holds, then close the connection.
    std::size_t extraLength = 0;
    // Send the body chunked, without Content-Length.
    bool noContentLength = false;
    // Answer a range request with 200 and the whole body.
    bool ignoreRange = false;
    // Serve the asked range even when If-Range names another version of the file.
    bool ignoreIfRange = false;
    // When not empty, served as the file's content (the file changed on the server).
    std::string body;
    // When not empty, the answer's content type: of the forced `status` with `body`, or in
    // place of the route's own (a JSON reply announced as something else).
    std::string contentType;
    // Send the body in pieces of this size with a pause between them (0: all at once).
    std::size_t pieceBytes = 0;
    std::chrono::milliseconds pieceDelay{0};
    // How many matching requests the fault applies to; negative: every one. Faults of one path
    // apply in the order they were added, each until its count is used up.
    int times = 1;
};

}  // namespace vg
