#pragma once
// File operations around downloads.

#include <cstdint>
#include <string>
#include <string_view>

namespace vg {

class FileHelper {
public:
    static void DeleteFile(const std::string& path);
    // Replaces a file at the new path.
    static bool RenameFile(const std::string& path, const std::string& newPath);
    // The path up to its last "." followed by `extension` (which carries its own dot); empty
    // when the last "." is the first character or there is none.
    static std::string ReplaceExtension(const std::string& path, const std::string& extension);
    // The last segment of the URL's path (query and fragment left out), as it stands in the URL.
    static std::string GetFileNameFromURL(const std::string& url);
    // -1 when the file is missing.
    static std::int64_t GetFileSizeInBytes(const std::string& path);
    static void CreateDirectory(const std::string& folder);
    // Deletes the folder and everything in it, depth first. A symbolic link is removed as a link:
    // what it points to is never touched, so a link inside a download folder cannot make this
    // delete files elsewhere. A link given as `path` is removed the same way.
    static void DeleteDirectory(const std::string& path);
    // Nothing to do on this platform.
    static void DoNotBackupInCloud(const std::string& path);
    // The file's lines, each followed by a line break; empty when it cannot be read.
    static std::string GetFileContent(const std::string& path);
    // A file name made safe to put into a URL path: every byte but letters, digits and "-._~"
    // becomes %XX.
    static std::string EncodeFileNameForUrl(std::string_view name);
};

}  // namespace vg
