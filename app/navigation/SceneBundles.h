#pragma once
// How scene intents load and unload the asset bundles of their scene. The bundle system is a
// layer above the shell, so it installs itself here; with nothing installed bundles are skipped.

#include <functional>
#include <string>

#include "engine/core/Routine.h"

namespace vg {

struct SceneBundles {
    std::function<engine::Routine(const std::string& name)> load;
    std::function<void(const std::string& name)> unload;

    static SceneBundles& Installed() {
        static SceneBundles installed;
        return installed;
    }
};

}  // namespace vg
