/*
 * Derives the paths of a world's files from its id and saves, deletes or sets aside those files.
 * SaveWorld checks the id and the sizes before it touches the disk, then passes a small header and
 * the caller's block bytes to the atomic writer, with a temporary file in the same folder as the
 * target. The path builders join the id exactly as given, so the functions that change files test
 * it with IsSafeId first. The only state kept between calls is the hook that runs before the
 * rename.
 */
#include "world/WorldSaveFileController.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/FileUtil.h"
#include "world/WorldExceptions.h"

namespace vg {

namespace {

constexpr const char* kLogPrefix = "<color=cyan>[Voxel]</color> ";

long long MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
        .count();
}

// Shifting an unsigned value gives the same byte order on every host: 192 becomes C0 00 00 00.
void PutLE(uint8_t* out, int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) out[i] = uint8_t(u >> (8 * i));
}

}  // namespace

// Returned by reference so that a caller can assign or clear it; SaveWorld skips it while it is
// empty.
std::function<void()>& WorldSaveFileController::BeforeRenameHook() {
    static std::function<void()> hook;
    return hook;
}

// Refusing a leading dot rules out "." and ".." as well as hidden names, and refusing both kinds
// of slash keeps the id a single path component. The limit of 128 counts bytes, not characters.
bool WorldSaveFileController::IsSafeId(const std::string& id) {
    if (id.empty() || id.size() > 128 || id.front() == '.') return false;
    for (char c : id)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

// The 64-bit parameters let a caller pass unchecked sizes without narrowing them first. The range
// test precedes the product, so the largest result is 12 + 2 * 192 * 64 * 192 = 4718604. Zero
// can't be mistaken for a length, since one block already gives 14.
size_t WorldSaveFileController::ExpectedFileLength(int64_t x, int64_t y, int64_t z) {
    if (x < 1 || x > 192 || y < 1 || y > 64 || z < 1 || z > 192) return 0;
    return size_t(HeaderSize) + size_t(2) * size_t(x) * size_t(y) * size_t(z);
}

std::string WorldSaveFileController::DirectoryPath(bool isEditor) {
    std::string base = engine::DataFolders::PersistentDataPath();
    return base + (isEditor ? "/TZGames/MiniGames/VoxelGame/Packs/Embedded/Data/" : "/Games/VoxelGame/");
}

std::string WorldSaveFileController::FileName(const std::string& id, bool useDataExtension) {
    return fmt::format("{0}.{1}", id, useDataExtension ? "dat" : "bytes");
}

std::string WorldSaveFileController::TempFileName(const std::string& id) {
    return fmt::format("{0}_{1}.{2}", "temp", id, "dat");
}

std::string WorldSaveFileController::FullFilePath(const std::string& id, bool isEditor,
                                                  bool useDataExtension) {
    return DirectoryPath(isEditor) + FileName(id, useDataExtension);
}

std::string WorldSaveFileController::FullTempFilePath(const std::string& id, bool isEditor) {
    return DirectoryPath(isEditor) + TempFileName(id);
}

// Removes just the normal "dat" save. The error_code overload keeps a missing file or a failed
// removal from throwing.
void WorldSaveFileController::DeleteLocalSave(const std::string& id) {
    if (!IsSafeId(id)) return;
    std::error_code ec;
    std::filesystem::remove(FullFilePath(id, false, true), ec);
}

std::string WorldSaveFileController::MoveAsideCorruptSave(const std::string& id) {
    if (!IsSafeId(id)) return {};
    const std::string path = FullFilePath(id, false, true);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return {};
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    std::string aside = fmt::format("{}.corrupt-{}", path, stamp);
    // Two failures in the same second keep both files.
    for (int n = 1; std::filesystem::exists(aside, ec); ++n)
        aside = fmt::format("{}.corrupt-{}-{}", path, stamp, n);
    // The new name only adds a suffix to the old path, so the file stays in its folder. When the
    // rename fails, the caller gets an empty string and must not assume that the normal name is
    // free.
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        engine::Log::Error(fmt::format("{}Could not move aside the unreadable world file {}: {}", kLogPrefix,
                                       path, ec.message()));
        return {};
    }
    engine::Log::Warning(fmt::format("{}Unreadable world file moved aside to {}", kLogPrefix, aside));
    return aside;
}

void WorldSaveFileController::SaveWorld(const std::string& id, const uint8_t* worldInBytes,
                                        int worldVisibleSizeX, int worldVisibleSizeY, int worldVisibleSizeZ,
                                        size_t worldUsedLength, bool useDataExtension, bool isEditor) {
    if (!IsSafeId(id)) throw WorldSaveException("Invalid world id: " + id);
    size_t expected = ExpectedFileLength(worldVisibleSizeX, worldVisibleSizeY, worldVisibleSizeZ);
    // The zero test comes first so that the subtraction never wraps below zero. The length must
    // match exactly: 16 x 16 x 16 blocks need 8192 bytes, and any other count is refused before a
    // file is opened.
    if (expected == 0 || expected - HeaderSize != worldUsedLength || !worldInBytes)
        throw WorldSaveException(fmt::format("Invalid world size {} x {} x {} ({} bytes)", worldVisibleSizeX,
                                             worldVisibleSizeY, worldVisibleSizeZ, worldUsedLength));

    std::error_code ec;
    std::filesystem::create_directories(DirectoryPath(isEditor), ec);
    const std::string temp = FullTempFilePath(id, isEditor);
    const std::string target = FullFilePath(id, isEditor, useDataExtension);

    auto start = std::chrono::steady_clock::now();
    uint8_t header[HeaderSize];
    PutLE(header, worldVisibleSizeX);
    PutLE(header + 4, worldVisibleSizeY);
    PutLE(header + 8, worldVisibleSizeZ);
    engine::Log::Debug(fmt::format("{}World converted to bytes in: {} ms", kLogPrefix, MsSince(start)));
    start = std::chrono::steady_clock::now();
    engine::FileUtil::AtomicWriteOptions options;
    options.tempPath = temp;
    // Captures the local clock by reference and restarts it, so the write time logged here and the
    // move time logged at the end don't overlap.
    options.beforeRename = [&start] {
        engine::Log::Debug(fmt::format("{}World file write in: {} ms", kLogPrefix, MsSince(start)));
        start = std::chrono::steady_clock::now();
        if (auto& hook = BeforeRenameHook()) hook();
    };
    // Header and blocks go in as two spans, which saves joining them in one buffer; worldInBytes
    // must stay valid until this returns. A non-empty result is the failure text.
    std::string error = engine::FileUtil::WriteAtomicParts(
        target, {std::span<const uint8_t>(header), std::span<const uint8_t>(worldInBytes, worldUsedLength)},
        options);
    if (!error.empty()) throw WorldSaveException(error);
    engine::Log::Debug(fmt::format("{}World file moved in: {} ms", kLogPrefix, MsSince(start)));
}

}  // namespace vg
