/*
 * Answers each device query from an override when one is set, otherwise from the system. Processor
 * and memory figures are read together on the first query that needs one of them and kept for the
 * life of the process. The shader level is cached separately, because it depends on a GL context
 * that may appear later. The text parsers take their input as an argument, so they work without
 * the device's files.
 */
#include "engine/platform/DeviceInfo.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>

namespace engine {

namespace {

// A file that cannot be opened gives an empty text, which the parsers below turn into -1.
std::string ReadText(const char* path) {
    std::ifstream in(path);
    if (!in) return {};
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The number that follows `key` and a colon on a line of a "key : value" text, per line.
template <class F>
void ForEachValue(std::string_view text, std::string_view key, F&& f) {
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Matches the start of the line; substr clamps, so a line shorter than the key just fails
        // to match.
        if (line.substr(0, key.size()) != key) continue;
        size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        std::string value(line.substr(colon + 1));
        char* parsedEnd = nullptr;
        // strtod needs a terminated string, hence the copy above. It skips leading blanks and
        // stops at the unit, so " 2048 kB" gives 2048.
        double v = std::strtod(value.c_str(), &parsedEnd);
        if (parsedEnd != value.c_str()) f(v);
    }
}

int ReadProcessorCount() {
    long n = sysconf(_SC_NPROCESSORS_CONF);
    return n > 0 ? int(n) : -1;
}

int ReadProcessorFrequency() {
    // The maximum clock where the kernel exposes it (kHz), else the fastest core /proc reports.
    std::string maxFreq = ReadText("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    // An empty text gives 0 here and so falls through to /proc/cpuinfo; 2400000 kHz gives 2400
    // MHz.
    long khz = std::atol(maxFreq.c_str());
    if (khz > 0) return int(khz / 1000);
    return DeviceInfo::MaxCpuInfoMHz(ReadText("/proc/cpuinfo"));
}

int ReadSystemMemory() {
    int mb = DeviceInfo::MemTotalMB(ReadText("/proc/meminfo"));
    if (mb > 0) return mb;
    long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGE_SIZE);
    // Widened before multiplying, since the byte count can exceed a 32-bit long: 1048576 pages of
    // 4096 bytes give 4096 MB.
    return pages > 0 && pageSize > 0 ? int((long long)pages * pageSize / (1024 * 1024)) : -1;
}

struct Reported {
    int processorCount = -1, processorFrequency = -1, systemMemory = -1;
};

const Reported& System() {
    // A function-local static is initialised once, even if several threads arrive together.
    static const Reported reported{ReadProcessorCount(), ReadProcessorFrequency(), ReadSystemMemory()};
    return reported;
}

}  // namespace

DeviceInfo::Values& DeviceInfo::Overrides() {
    static Values values;
    return values;
}

void DeviceInfo::SetOverrides(Values values) {
    // Replaces the whole set: a member left unset in values loses the override it had before.
    Overrides() = values;
}

void DeviceInfo::ClearOverrides() {
    Overrides() = {};
}

bool DeviceInfo::IsMobilePlatform() {
    // The test asks whether an override is present, so one that holds false is honoured as well.
    if (Overrides().isMobilePlatform) return *Overrides().isMobilePlatform;
#ifdef __ANDROID__
    return true;
#else
    return false;
#endif
}

int DeviceInfo::GraphicsShaderLevel() {
    if (Overrides().graphicsShaderLevel) return *Overrides().graphicsShaderLevel;
    // Read only with a context current; without one the level is unknown (and not cached, so a
    // later call with a context reads it).
    static int cached = -1;
    if (cached < 0 && SDL_GL_GetCurrentContext()) {
        const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        if (version) cached = ShaderLevelFromGlVersion(version);
    }
    return cached;
}

int DeviceInfo::ProcessorCount() {
    return Overrides().processorCount ? *Overrides().processorCount : System().processorCount;
}

int DeviceInfo::ProcessorFrequencyMHz() {
    return Overrides().processorFrequencyMHz ? *Overrides().processorFrequencyMHz
                                             : System().processorFrequency;
}

int DeviceInfo::SystemMemoryMB() {
    return Overrides().systemMemoryMB ? *Overrides().systemMemoryMB : System().systemMemory;
}

int DeviceInfo::GraphicsMemoryMB() {
    // GLES has no query for it; only an override gives a value.
    return Overrides().graphicsMemoryMB ? *Overrides().graphicsMemoryMB : -1;
}

// Reads the first number in the string as major and the digits after its dot as minor, which stays
// 0 when missing. "OpenGL ES 3.1" gives 45 and "4.6.0" gives 50; no digits, or a major version
// below 2, gives -1.
int DeviceInfo::ShaderLevelFromGlVersion(std::string_view glVersion) {
    const bool es = glVersion.find("OpenGL ES") != std::string_view::npos;
    size_t digit = glVersion.find_first_of("0123456789");
    if (digit == std::string_view::npos) return -1;
    int major = 0, minor = 0;
    const char* p = glVersion.data() + digit;
    const char* end = glVersion.data() + glVersion.size();
    auto r = std::from_chars(p, end, major);
    if (r.ec != std::errc{}) return -1;
    if (r.ptr < end && *r.ptr == '.') std::from_chars(r.ptr + 1, end, minor);
    if (es) {
        if (major >= 3 && minor >= 2) return 50;
        if (major >= 3 && minor == 1) return 45;
        if (major >= 3) return 35;
        return major == 2 ? 30 : -1;
    }
    // Desktop GL: 4.3+ matches GLES 3.2's feature level, 4.0 GLES 3.1's, 3.x GLES 3.0's.
    if (major > 4 || (major == 4 && minor >= 3)) return 50;
    if (major == 4) return 45;
    if (major == 3) return 35;
    return major == 2 ? 30 : -1;
}

int DeviceInfo::MaxCpuInfoMHz(std::string_view cpuinfo) {
    // The start value survives when no line matches and becomes the -1 result. The fraction is cut
    // off: 2799.9 gives 2799.
    double best = -1;
    ForEachValue(cpuinfo, "cpu MHz", [&](double v) { best = std::max(best, v); });
    return best > 0 ? int(best) : -1;
}

int DeviceInfo::MemTotalMB(std::string_view meminfo) {
    int mb = -1;
    // The value is in kB, so 16384000 gives 16000 MB.
    ForEachValue(meminfo, "MemTotal", [&](double kb) { mb = int(kb / 1024); });
    return mb;
}

}  // namespace engine
