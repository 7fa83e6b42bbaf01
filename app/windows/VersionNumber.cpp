/*
 * Splits a dotted version text into three integers, orders two versions part by part, and derives
 * a hash and a printed form from the same numbers. The constructor fails only on the number of
 * parts; ReadPart turns a part it cannot read into 0. CurrentVersion parses the text held by
 * ApplicationVersion again on each call.
 */
#include "app/windows/VersionNumber.h"

#include <charconv>
#include <vector>

#include <fmt/format.h>

namespace vg {

namespace {

int32_t ReadPart(const std::string& part) {
    size_t begin = part.find_first_not_of(" \t");
    size_t end = part.find_last_not_of(" \t");
    if (begin == std::string::npos) return 0;
    const char* first = part.data() + begin;
    const char* last = part.data() + end + 1;
    // from_chars accepts a leading minus but no plus, so the plus is stepped over here.
    if (*first == '+') ++first;
    int32_t value = 0;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // Not a number, trailing letters, or out of range: 0.
    if (ec != std::errc() || ptr != last) return 0;
    return value;
}

}  // namespace

VersionNumber::VersionNumber(const std::string& version) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t dot = version.find('.', start);
        parts.push_back(version.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (parts.size() != 3) throw std::invalid_argument("Could not parse version string " + version);
    Major = ReadPart(parts[0]);
    Minor = ReadPart(parts[1]);
    Patch = ReadPart(parts[2]);
}

// Hands out the one stored string by reference, so assigning through it changes what
// CurrentVersion parses next.
std::string& VersionNumber::ApplicationVersion() {
    static std::string version = VG_APP_VERSION;
    return version;
}

VersionNumber VersionNumber::CurrentVersion() {
    return VersionNumber(ApplicationVersion());
}

// The first part that differs decides: 2.10.0 ranks above 2.9.5 because 10 > 9, though as text it
// would sort below.
int VersionNumber::CompareTo(const VersionNumber& other) const {
    if (Major != other.Major) return Major > other.Major ? 1 : -1;
    if (Minor != other.Minor) return Minor > other.Minor ? 1 : -1;
    if (Patch != other.Patch) return Patch > other.Patch ? 1 : -1;
    return 0;
}

int32_t VersionNumber::GetHashCode() const {
    // 32-bit wrap-around arithmetic, done unsigned so it is defined.
    uint32_t h = static_cast<uint32_t>(Major) * 397u;
    h ^= static_cast<uint32_t>(Minor);
    h *= 397u;
    h ^= static_cast<uint32_t>(Patch);
    return static_cast<int32_t>(h);
}

std::string VersionNumber::ToString() const {
    return fmt::format("{}.{}.{}", Major, Minor, Patch);
}

}  // namespace vg
