/*
 * Keeps one process-wide atomic that holds -1 or an enumerator's number. NotReachable is 0, so the
 * test is v < 0, and forcing "no network" still counts as an override.
 */
#include "engine/net/Reachability.h"

#include <atomic>

namespace engine {

namespace {
// -1: no override.
std::atomic<int>& OverrideValue() {
    static std::atomic<int> value{-1};
    return value;
}
}  // namespace

NetworkReachability Reachability::Current() {
    int v = OverrideValue().load();
    return v < 0 ? NetworkReachability::ReachableViaLocalAreaNetwork : static_cast<NetworkReachability>(v);
}

void Reachability::SetOverride(std::optional<NetworkReachability> value) {
    OverrideValue().store(value ? static_cast<int>(*value) : -1);
}

}  // namespace engine
