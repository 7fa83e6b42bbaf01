/*
 * Wraps std::filesystem and POSIX calls so that failures come back as results. Reads share one
 * size-limited template. The atomic writes all end in WriteAtomicParts, which writes a temporary
 * file, flushes it, renames it over the target and then flushes the folder, in that order.
 */
#include "engine/storage/FileUtil.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

bool WriteAll(int fd, const std::uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            // A signal interrupted the call before anything was written, so try again.
            if (errno == EINTR) continue;
            return false;
        }
        // write() may accept fewer bytes than asked, so move on by what it took and loop for the
        // rest.
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

template <class Container>
std::optional<Container> ReadWhole(const std::string& path, std::uint64_t maxBytes) {
    std::error_code ec;
    // Folders, pipes and devices are refused here; a pipe has no size to check and could block the
    // read.
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    const auto size = fs::file_size(path, ec);
    if (ec || size > maxBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    Container out;
    out.reserve(size);
    char buffer[65536];
    // The final short read sets the end and fail flags, but its bytes are still counted by gcount
    // and added before the loop ends.
    while (in) {
        in.read(buffer, sizeof buffer);
        auto got = in.gcount();
        // The file may have grown since its size was taken.
        if (std::uint64_t(got) > maxBytes - out.size()) return std::nullopt;
        if (got > 0) out.insert(out.end(), buffer, buffer + got);
    }
    // Reaching the end also sets the fail flag, so bad() alone tells a real read error.
    if (in.bad()) return std::nullopt;
    return out;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> FileUtil::ReadBytes(const std::string& path,
                                                             std::uint64_t maxBytes) {
    return ReadWhole<std::vector<std::uint8_t>>(path, maxBytes);
}

std::optional<std::string> FileUtil::ReadText(const std::string& path, std::uint64_t maxBytes) {
    return ReadWhole<std::string>(path, maxBytes);
}

std::string FileUtil::TempPrefix(const std::string& path) {
    return path + ".tmp-";
}

std::string FileUtil::WriteAtomicParts(const std::string& path,
                                       std::initializer_list<std::span<const std::uint8_t>> parts,
                                       const AtomicWriteOptions& options) {
    // Shared by all threads, so two writers in this process draw different numbers and do not pick
    // the same temporary name.
    static std::atomic<unsigned> counter{0};
    std::string temp = options.tempPath;
    int fd = -1;
    if (!temp.empty()) {
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    } else {
        // A leftover from a crashed run may hold the name; take the next one.
        for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
            // For "a.dat" in process 41 the first name is "a.dat.tmp-41-0". Staying in the
            // target's folder keeps the rename on one file system, which rename() requires.
            temp = fmt::format("{}{}-{}", TempPrefix(path), ::getpid(), counter.fetch_add(1));
            fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_TRUNC | O_CLOEXEC, 0644);
            // O_EXCL reports a taken name as EEXIST; any other error, such as a missing folder,
            // would not be cured by a new name.
            if (fd < 0 && errno != EEXIST) break;
        }
    }
    if (fd < 0) return fmt::format("Cannot open {}: {}", temp, std::generic_category().message(errno));
    bool ok = true;
    // After the first failure the remaining parts and the fsync are skipped, which leaves errno as
    // the failing call set it.
    for (const auto& part : parts) ok = ok && WriteAll(fd, part.data(), part.size());
    // The data must be on disk before the rename makes it the file, or a crash could leave
    // an empty file under the real name.
    ok = ok && ::fsync(fd) == 0;
    // Saved before close(), which may overwrite errno.
    int err = ok ? 0 : errno;
    // close() stands first so that it runs even after a failed write; otherwise the descriptor
    // would leak.
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        ::unlink(temp.c_str());
        return fmt::format("Cannot write {}: {}", temp, std::generic_category().message(err));
    }
    if (options.beforeRename) options.beforeRename();
    // rename() replaces the old file in one step: at every moment one whole file is in place.
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        err = errno;
        ::unlink(temp.c_str());
        return fmt::format("Cannot move {} to {}: {}", temp, path, std::generic_category().message(err));
    }
    // Make the rename itself durable; a failure here leaves a complete file either way.
    fs::path parent = fs::path(path).parent_path();
    // A bare file name has an empty parent, meaning the working folder. Flushing the folder is
    // what makes the new entry survive a power loss.
    int dir = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

bool FileUtil::WriteAtomic(const std::string& path, std::span<const std::uint8_t> bytes) {
    std::string error = WriteAtomicParts(path, {bytes}, {});
    if (!error.empty()) Log::Warning(error);
    return error.empty();
}

bool FileUtil::WriteTextAtomic(const std::string& path, std::string_view text) {
    return WriteAtomic(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool FileUtil::Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool FileUtil::IsFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool FileUtil::IsDirectory(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// Gives -1 for any error, not just a missing file.
std::int64_t FileUtil::FileSize(const std::string& path) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    return ec ? -1 : static_cast<std::int64_t>(size);
}

bool FileUtil::CreateDirectories(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    // The error is passed over because the check below decides: a folder that already exists, or
    // that another process just made, counts as success.
    fs::create_directories(path, ec);
    return fs::is_directory(path, ec);
}

bool FileUtil::DeleteFile(const std::string& path) {
    std::error_code ec;
    // symlink_status does not follow links, so a link to a folder is removed as a link while a
    // real folder is refused.
    if (fs::is_directory(fs::symlink_status(path, ec))) return false;
    fs::remove(path, ec);
    return !ec && !fs::exists(fs::symlink_status(path, ec));
}

bool FileUtil::DeleteDirectory(const std::string& path) {
    std::error_code ec;
    auto status = fs::symlink_status(path, ec);
    if (!fs::exists(status)) return true;
    // A link to a folder is refused too, so the contents it points to stay untouched.
    if (!fs::is_directory(status)) return false;
    fs::remove_all(path, ec);
    return !ec && !fs::exists(fs::symlink_status(path, ec));
}

bool FileUtil::Rename(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

std::vector<std::string> FileUtil::List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    // A folder that cannot be opened sets ec and skips the loop; an error midway ends it with the
    // names found so far.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        names.push_back(it->path().filename().string());
    }
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
