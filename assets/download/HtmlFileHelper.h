#pragma once
// Where downloaded HTML5 game archives live ("<persistent data>/html5_games/<name>.zip") and
// the CRC-32 a download URL carries in its file name, between "%5B" and "%5D".

#include <cstdint>
#include <optional>
#include <string>

namespace vg {

class HtmlFileHelper {
public:
    static std::string LocalPath();
    // Creates the folder when missing. The name loses its spaces; a name that would leave the
    // folder (a separator, "..") gives the empty string.
    static std::string GetZipLocalPath(const std::string& name);
    // True when the archive file is there.
    static bool IsDownloaded(const std::string& name);
    // 0 when the name carries no checksum (no test); nothing, with an error logged, when it
    // carries one that is not a decimal CRC-32, so that a broken checksum is never skipped.
    static std::optional<std::int64_t> GetCRCFromFileName(const std::string& fileName);
};

}  // namespace vg
