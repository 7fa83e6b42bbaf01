/*
 * Carries a bundle download over the engine's web requests. The request goes out on construction,
 * is polled through IsDone, and its reply is then read as an error text or a copy of the bytes.
 */
#include "assets/loading/BundleFetch.h"

#include <fmt/format.h>

#include "engine/net/WebRequest.h"

namespace vg {

namespace {

class WebBundleFetch : public BundleFetch {
public:
    explicit WebBundleFetch(const std::string& url) : _request(engine::WebRequest::Get(url)) {
        _request->Send();
    }
    ~WebBundleFetch() override {
        // Dropping the fetch early, as a loader's Cleanup can, stops a transfer that is still
        // running.
        if (!_request->IsDone()) _request->Abort();
    }
    bool IsDone() const override { return _request->IsDone(); }
    // Jumps from 0 to 1 with no values between.
    float Progress() const override { return IsDone() ? 1.f : 0.f; }
    std::string Error() const override {
        if (!IsDone()) return {};
        const auto& reply = _request->Response();
        // An empty text would read as success, so a failure that brings none gets a fixed message.
        if (reply.networkError) return reply.error.empty() ? std::string("network error") : reply.error;
        if (!reply.IsSuccess()) return fmt::format("HTTP status {}", reply.status);
        return {};
    }
    std::vector<std::uint8_t> Body() const override {
        const auto& body = _request->Response().body;
        return std::vector<std::uint8_t>(body.begin(), body.end());
    }

private:
    std::shared_ptr<engine::WebRequest> _request;
};

}  // namespace

BundleFetcher WebBundleFetcher() {
    return [](const std::string& url) -> std::unique_ptr<BundleFetch> {
        return std::make_unique<WebBundleFetch>(url);
    };
}

}  // namespace vg
