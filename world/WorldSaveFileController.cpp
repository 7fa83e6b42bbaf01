#include "world/WorldSaveFileController.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/storage/DataFolders.h"
#include "world/WorldExceptions.h"

namespace vg {

namespace {

constexpr const char* kLogPrefix = "<color=cyan>[Voxel]</color> ";

long long MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
        .count();
}

void PutLE(uint8_t* out, int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) out[i] = uint8_t(u >> (8 * i));
}

bool WriteAll(int fd, const uint8_t* data, size_t length) {
    while (length > 0) {
        ssize_t n = ::write(fd, data, length);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        length -= size_t(n);
    }
    return true;
}

}  // namespace

std::function<void()>& WorldSaveFileController::BeforeRenameHook() {
    static std::function<void()> hook;
    return hook;
}

bool WorldSaveFileController::IsSafeId(const std::string& id) {
    if (id.empty() || id.size() > 128 || id.front() == '.') return false;
    for (char c : id)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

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

void WorldSaveFileController::DeleteLocalSave(const std::string& id) {
    if (!IsSafeId(id)) return;
    std::error_code ec;
    std::filesystem::remove(FullFilePath(id, false, true), ec);
}

void WorldSaveFileController::SaveWorld(const std::string& id, const uint8_t* worldInBytes,
                                        int worldVisibleSizeX, int worldVisibleSizeY, int worldVisibleSizeZ,
                                        size_t worldUsedLength, bool useDataExtension, bool isEditor) {
    if (!IsSafeId(id)) throw WorldSaveException("Invalid world id: " + id);
    size_t expected = ExpectedFileLength(worldVisibleSizeX, worldVisibleSizeY, worldVisibleSizeZ);
    if (expected == 0 || expected - HeaderSize != worldUsedLength || !worldInBytes)
        throw WorldSaveException(fmt::format("Invalid world size {} x {} x {} ({} bytes)", worldVisibleSizeX,
                                             worldVisibleSizeY, worldVisibleSizeZ, worldUsedLength));

    std::error_code ec;
    std::filesystem::create_directories(DirectoryPath(isEditor), ec);
    const std::string temp = FullTempFilePath(id, isEditor);
    const std::string target = FullFilePath(id, isEditor, useDataExtension);

    auto start = std::chrono::steady_clock::now();
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw WorldSaveException(fmt::format("Cannot open {}: {}", temp, std::strerror(errno)));
    uint8_t header[HeaderSize];
    PutLE(header, worldVisibleSizeX);
    PutLE(header + 4, worldVisibleSizeY);
    PutLE(header + 8, worldVisibleSizeZ);
    bool ok = WriteAll(fd, header, sizeof header);
    engine::Log::Debug(fmt::format("{}World converted to bytes in: {} ms", kLogPrefix, MsSince(start)));

    start = std::chrono::steady_clock::now();
    ok = ok && WriteAll(fd, worldInBytes, worldUsedLength);
    ok = ok && ::fsync(fd) == 0;
    int writeError = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        ::unlink(temp.c_str());
        throw WorldSaveException(fmt::format("Cannot write {}: {}", temp, std::strerror(writeError)));
    }
    engine::Log::Debug(fmt::format("{}World file write in: {} ms", kLogPrefix, MsSince(start)));

    start = std::chrono::steady_clock::now();
    if (auto& hook = BeforeRenameHook()) hook();
    // rename() replaces the old file in one step: at every moment one whole file is in place.
    if (::rename(temp.c_str(), target.c_str()) != 0)
        throw WorldSaveException(fmt::format("Cannot move {} to {}: {}", temp, target, std::strerror(errno)));
    int dirFd = ::open(DirectoryPath(isEditor).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    engine::Log::Debug(fmt::format("{}World file moved in: {} ms", kLogPrefix, MsSince(start)));
}

}  // namespace vg
