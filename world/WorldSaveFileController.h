#pragma once
// The world file: three little-endian int32 sizes in blocks (x, y, z), then two bytes per
// block (kind, light), x fastest, then y, then z. Saving never risks the old file: the
// temporary file is written and flushed in full, then renamed over the old one in one step.

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace vg {

class WorldSaveFileController {
public:
    static constexpr int HeaderSize = 12;

    // Throws WorldSaveException.
    static void SaveWorld(const std::string& id, const uint8_t* worldInBytes, int worldVisibleSizeX,
                          int worldVisibleSizeY, int worldVisibleSizeZ, size_t worldUsedLength,
                          bool useDataExtension, bool isEditor);
    static std::string DirectoryPath(bool isEditor);
    static std::string FileName(const std::string& id, bool useDataExtension);
    static std::string TempFileName(const std::string& id);
    static std::string FullFilePath(const std::string& id, bool isEditor, bool useDataExtension);
    static std::string FullTempFilePath(const std::string& id, bool isEditor);
    static void DeleteLocalSave(const std::string& id);
    // Renames the normal saved file of the id to "<id>.dat.corrupt-<time>" so that a file that
    // failed to load is kept, not overwritten by the next save. Gives the new path, or empty when
    // there was no file or it could not be moved; both cases are logged.
    static std::string MoveAsideCorruptSave(const std::string& id);

    // A world id is used as a file name: it must not reach outside the world folder.
    static bool IsSafeId(const std::string& id);
    // Sizes a world file may carry: 1..192 x 1..64 x 1..192 blocks. Gives the file length, or 0.
    static size_t ExpectedFileLength(int64_t x, int64_t y, int64_t z);

    // Test seam: runs after the temporary file is complete and before the rename.
    static std::function<void()>& BeforeRenameHook();
};

}  // namespace vg
