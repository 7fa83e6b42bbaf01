/*
 * Turns the device's SDK version text into a number, caching it once it is valid.
 */
#include "services/device/DevicePlatformLevel.h"

#include <charconv>

namespace vg {

int DevicePlatformLevel::Parse(const std::string& sdkVersion) {
    const size_t first = sdkVersion.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return -1;
    const size_t last = sdkVersion.find_last_not_of(" \t\r\n");
    int level = -1;
    const char* begin = sdkVersion.data() + first;
    const char* end = sdkVersion.data() + last + 1;
    const auto [at, error] = std::from_chars(begin, end, level);
    // The whole trimmed text must be a number: " 33 " gives 33, while "33a", "0" and overflowing
    // values give -1.
    return error == std::errc() && at == end && level > 0 ? level : -1;
}

int DevicePlatformLevel::operator()() const {
    // Negative means not yet known, so the extractor is asked again.
    if (*_level < 0 && _extractor) *_level = Parse(_extractor->SdkVersion());
    return *_level;
}

}  // namespace vg
