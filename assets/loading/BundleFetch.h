#pragma once
// One download of a bundle's bytes, polled once per frame by the remote loaders. The default
// fetcher uses the engine's web requests; tests may pass their own.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vg {

class BundleFetch {
public:
    virtual ~BundleFetch() = default;
    virtual bool IsDone() const = 0;
    virtual float Progress() const = 0;
    // Empty while running and after a successful transfer (a 2xx reply).
    virtual std::string Error() const = 0;
    virtual std::vector<std::uint8_t> Body() const = 0;
};

using BundleFetcher = std::function<std::unique_ptr<BundleFetch>(const std::string& url)>;

// Plain GETs through the engine's HTTP client.
BundleFetcher WebBundleFetcher();

}  // namespace vg
