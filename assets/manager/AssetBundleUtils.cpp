/*
 * Checks a readiness callback once per frame until it returns true or the timeout is used up.
 */
#include "assets/manager/AssetBundleUtils.h"

#include "engine/core/Time.h"

namespace vg {

engine::Routine AssetBundleUtils::WaitForEngineCache(float timeout, std::function<bool()> isReady) {
    float waited = 0;
    // An empty `isReady` counts as not ready, so the wait then lasts the full timeout. A cache
    // that is ready at the first check costs no frame.
    while (!(isReady && isReady()) && waited < timeout) {
        co_await engine::NextFrame{};
        waited += engine::Time::DeltaTime();
    }
}

}  // namespace vg
