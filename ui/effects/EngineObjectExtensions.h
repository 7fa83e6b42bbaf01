#pragma once
// Sensitive log lines of an engine object: the game writes none of them.

#include <string_view>

#include "engine/core/Object.h"

namespace vg {

struct EngineObjectExtensions {
    static void LogSensitive(const engine::Object*, std::string_view) {}
};

}  // namespace vg
