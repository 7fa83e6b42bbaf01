#pragma once
// Checks for names and paths that come from data (bundle names, downloaded file names, packed
// entry paths), so that a path built from them cannot leave its folder.

#include <string_view>

namespace vg {

class PathSafety {
public:
    // A single file name: not empty, not "." or "..", no '/' or '\\', no NUL or control
    // character, no drive-style ':'.
    static bool IsSafeFileName(std::string_view name);
    // A relative path of safe file names joined by '/': no leading '/', no empty, "." or ".."
    // parts, no '\\'.
    static bool IsSafeRelativePath(std::string_view path);
};

}  // namespace vg
