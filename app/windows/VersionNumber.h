#pragma once
// A three-part version text ("2.10.0"), parsed, compared numerically and printed.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace vg {

class VersionNumber {
public:
    // Throws std::invalid_argument "Could not parse version string <text>" unless the text has
    // exactly three dot-separated parts; a part that is not a number reads as 0.
    explicit VersionNumber(const std::string& version);
    VersionNumber(int32_t major, int32_t minor, int32_t patch) : Major(major), Minor(minor), Patch(patch) {}
    static VersionNumber FromString(const std::string& version) { return VersionNumber(version); }

    // The application's own version, parsed.
    static VersionNumber CurrentVersion();
    // The application's version text: the project's version, as the build gives it.
    static std::string& ApplicationVersion();

    int CompareTo(const VersionNumber& other) const;
    bool Equals(const VersionNumber& other) const {
        return Major == other.Major && Minor == other.Minor && Patch == other.Patch;
    }
    // Two missing versions are equal; a missing and a present one are not.
    static bool Same(const VersionNumber* a, const VersionNumber* b) {
        if (!a || !b) return a == b;
        return a->CompareTo(*b) == 0;
    }
    int32_t GetHashCode() const;
    std::string ToString() const;

    friend bool operator<(const VersionNumber& a, const VersionNumber& b) { return a.CompareTo(b) < 0; }
    friend bool operator>(const VersionNumber& a, const VersionNumber& b) { return a.CompareTo(b) > 0; }
    friend bool operator<=(const VersionNumber& a, const VersionNumber& b) { return a.CompareTo(b) <= 0; }
    friend bool operator>=(const VersionNumber& a, const VersionNumber& b) { return a.CompareTo(b) >= 0; }
    friend bool operator==(const VersionNumber& a, const VersionNumber& b) { return a.CompareTo(b) == 0; }
    friend bool operator!=(const VersionNumber& a, const VersionNumber& b) { return !(a == b); }

    int32_t Major = 0;
    int32_t Minor = 0;
    int32_t Patch = 0;
};

}  // namespace vg
