#pragma once

#include <functional>

#include "engine/core/Routine.h"

namespace vg {

class AssetBundleUtils {
public:
    // Ends as soon as the cache reports itself ready, or once the summed frame times reach
    // `timeout` seconds.
    static engine::Routine WaitForEngineCache(float timeout, std::function<bool()> isReady);
};

}  // namespace vg
