#pragma once
// Whether the device has a network, and of which kind.

#include <optional>

namespace engine {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

class Reachability {
public:
    // Desktop: a local area network, unless overridden.
    static NetworkReachability Current();
    static bool IsReachable() { return Current() != NetworkReachability::NotReachable; }
    // Tests and the platform layer set what the device reports; nullopt goes back to the default.
    static void SetOverride(std::optional<NetworkReachability> value);
};

}  // namespace engine
