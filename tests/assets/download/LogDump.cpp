// With VG_DUMP_LOG set, every warning and error line goes to stderr (VG_DUMP_DEBUG adds the
// debug lines): the tests themselves only read lines through hooks.

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"

namespace {

const int kLogDump = [] {
    if (!std::getenv("VG_DUMP_LOG")) return 0;
    const bool debug = std::getenv("VG_DUMP_DEBUG") != nullptr;
    return engine::Log::AddHook([debug](const std::string& line, const std::string&, engine::LogType type) {
        if (type != engine::LogType::Debug || debug)
            std::fprintf(stderr, "LOG %s %s\n", engine::LogTypeName(type), line.c_str());
    });
}();

}  // namespace
