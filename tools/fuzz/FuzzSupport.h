#pragma once
// Shared by the fuzz targets: quiet logging, and the folder of the built bundles.

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace fuzz {

// Readers log every refusal; millions of them would only slow the run down.
inline void QuietLog() {
    engine::Log::SetStderrEnabled(false);
    engine::Log::SetStackTraceEnabled(engine::LogType::Error, false);
    engine::Log::SetStackTraceEnabled(engine::LogType::Exception, false);
}

// Set by tools/fuzz/run-fuzz.sh; empty when run by hand without it.
inline std::string BundlesDir() {
    const char* dir = std::getenv("VG_FUZZ_BUNDLES_DIR");
    return dir ? dir : "";
}

}  // namespace fuzz
