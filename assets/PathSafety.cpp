/*
 * Judges names and paths by their characters alone, without touching the disk.
 */
#include "assets/PathSafety.h"

namespace vg {

bool PathSafety::IsSafeFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and fail the test
        // against 0x20.
        auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7f) return false;
    }
    return true;
}

bool PathSafety::IsSafeRelativePath(std::string_view path) {
    if (path.empty()) return false;
    std::size_t start = 0;
    while (true) {
        auto slash = path.find('/', start);
        auto part =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // "/a", "a//b" and "a/" all produce an empty part, which is refused here.
        if (!IsSafeFileName(part)) return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

}  // namespace vg
