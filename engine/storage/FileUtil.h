#pragma once
// File helpers that report failure by their result instead of throwing, so a missing or
// unreadable file never takes the game down.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileUtil {
public:
    // Files are read whole into memory: none is read past this unless the caller says.
    static constexpr std::uint64_t DefaultMaxBytes = std::uint64_t(256) << 20;

    // The whole file; nothing when it is missing, cannot be read or is larger than `maxBytes`.
    static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& path,
                                                              std::uint64_t maxBytes = DefaultMaxBytes);
    static std::optional<std::string> ReadText(const std::string& path,
                                               std::uint64_t maxBytes = DefaultMaxBytes);

    // Writes a temporary file in the same folder, flushes it to disk and renames it over the
    // target, so readers see either the old content or the new, never a torn file.
    // The folder must exist.
    static bool WriteAtomic(const std::string& path, std::span<const std::uint8_t> bytes);
    static bool WriteTextAtomic(const std::string& path, std::string_view text);

    struct AtomicWriteOptions {
        // Empty: a unique name next to the target. A fixed name is truncated and reused.
        std::string tempPath;
        // Runs once the temporary file is complete and flushed, just before the rename. An
        // exception it throws leaves the temporary file in place, as a crash there would.
        std::function<void()> beforeRename;
    };
    // The same write for bytes in several pieces (a header and a large buffer, without joining
    // them first). Empty on success, else the reason; nothing is logged.
    static std::string WriteAtomicParts(const std::string& path,
                                        std::initializer_list<std::span<const std::uint8_t>> parts,
                                        const AtomicWriteOptions& options);

    static bool Exists(const std::string& path);
    static bool IsFile(const std::string& path);
    static bool IsDirectory(const std::string& path);
    // -1 when the file is missing.
    static std::int64_t FileSize(const std::string& path);
    // Creates the folder and its missing parents; true when it exists afterwards.
    static bool CreateDirectories(const std::string& path);
    // Deletes a file; true when it is gone afterwards (a missing file counts).
    static bool DeleteFile(const std::string& path);
    // Deletes a folder with everything in it; true when it is gone afterwards.
    static bool DeleteDirectory(const std::string& path);
    // Moves a file, replacing one at the destination.
    static bool Rename(const std::string& from, const std::string& to);
    // Names (not paths) of the entries in a folder, sorted; empty when the folder is missing.
    static std::vector<std::string> List(const std::string& folder);

    // The temporary name WriteAtomic uses next to `path` (a prefix; a unique suffix follows).
    static std::string TempPrefix(const std::string& path);
};

}  // namespace engine
