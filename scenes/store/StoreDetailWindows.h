#pragma once
// The templates of the store's cards, its detail windows (character, tool, block pack) with
// their 3D preview stages, and the pack cube.

#include <memory>

#include "vocabulary/WorldSelectionConfig.h"

namespace engine {
class Runtime;
}

namespace vg {

struct StoreDetailWindows {
    // The world the try buttons take the player to.
    static constexpr const char* TryWorldId = "tryworld";
    // The bundle the tools' demo clips are packed in.
    static constexpr const char* ClipsBundle = "windows";

    static void Register(engine::Runtime& runtime);
    // The try world's selection entry (a demo map); its world record is read on the first try.
    static std::shared_ptr<WorldSelectionConfig> TryWorld();
};

}  // namespace vg
