#pragma once
// Whether the back-key listener acts in one scene.

#include <string>

namespace vg {

struct BackButtonAvailableInSceneData {
    std::string sceneName;
    bool enabled = true;
};

}  // namespace vg
