#pragma once
// A bundle entry that names a registered scene or template builder.

#include <string>

namespace vg {

struct SceneReferenceAsset {
    std::string builderName;
};

}  // namespace vg
