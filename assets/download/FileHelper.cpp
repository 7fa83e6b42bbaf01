/*
 * Small file-system and file-name helpers; the delete functions act on a symbolic link itself and
 * never on its target, and report no errors.
 */
#include "assets/download/FileHelper.h"

#include <filesystem>
#include <fstream>

#include "engine/storage/FileUtil.h"

namespace vg {

namespace fs = std::filesystem;

void FileHelper::DeleteFile(const std::string& path) {
    std::error_code ec;
    // symlink_status does not follow links, so a link is removed and its target stays. Directories
    // and missing paths are left alone.
    if (fs::is_regular_file(fs::symlink_status(path, ec)) || fs::is_symlink(fs::symlink_status(path, ec)))
        fs::remove(path, ec);
}

bool FileHelper::RenameFile(const std::string& path, const std::string& newPath) {
    return engine::FileUtil::Rename(path, newPath);
}

// The extension brings its own dot: "a/b.txt" with ".bin" gives "a/b.bin". The result is empty
// when the path has no dot or its only dot is the first character.
std::string FileHelper::ReplaceExtension(const std::string& path, const std::string& extension) {
    const auto dot = path.rfind('.');
    if (dot == std::string::npos || dot == 0) return {};
    return path.substr(0, dot) + extension;
}

std::string FileHelper::GetFileNameFromURL(const std::string& url) {
    std::string rest = url;
    if (auto scheme = rest.find("://"); scheme != std::string::npos) {
        rest = rest.substr(scheme + 3);
        const auto slash = rest.find('/');
        // Drops the host, so that a URL without a path gives an empty name instead of the host
        // name.
        rest = slash == std::string::npos ? "/" : rest.substr(slash);
    }
    // Cut before the last slash is sought, so slashes in the query do not count: "a/b.zip?p=x/y"
    // gives "b.zip".
    if (auto cut = rest.find_first_of("?#"); cut != std::string::npos) rest.resize(cut);
    const auto slash = rest.rfind('/');
    return slash == std::string::npos ? rest : rest.substr(slash + 1);
}

std::int64_t FileHelper::GetFileSizeInBytes(const std::string& path) {
    return engine::FileUtil::FileSize(path);
}

void FileHelper::CreateDirectory(const std::string& folder) {
    engine::FileUtil::CreateDirectories(folder);
}

namespace {

void RemoveTree(const fs::path& path) {
    std::error_code ec;
    const auto status = fs::symlink_status(path, ec);
    if (ec) return;
    if (fs::is_directory(status)) {
        // Children are listed in full before any is removed, so the directory does not change
        // under the iterator.
        std::vector<fs::path> children;
        for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec))
            children.push_back(it->path());
        for (const auto& child : children) RemoveTree(child);
        // Files may be read-only: give the owner write permission before removing.
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::remove(path, ec);
}

}  // namespace

void FileHelper::DeleteDirectory(const std::string& path) {
    std::error_code ec;
    const auto status = fs::symlink_status(path, ec);
    // A plain file is left in place, and for a link to a directory only the link goes.
    if (ec || !(fs::is_directory(status) || fs::is_symlink(status))) return;
    RemoveTree(path);
}

void FileHelper::DoNotBackupInCloud(const std::string&) {}

std::string FileHelper::GetFileContent(const std::string& path) {
    std::ifstream in(path);
    // Every line gets a newline, even a last one that had none: "a\nb" comes back as "a\nb\n". A
    // file that cannot be opened gives an empty string.
    std::string out, line;
    while (std::getline(in, line)) out += line + "\n";
    return out;
}

// Meant for a single name, since a slash is escaped too: "a b/c" becomes "a%20b%2Fc". Characters
// of several bytes are escaped byte by byte.
std::string FileHelper::EncodeFileNameForUrl(std::string_view name) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (char c : name) {
        // Plain char may be signed; without the cast a byte such as 0xC3 could be negative and
        // index outside the digit table.
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || c == '-' ||
            c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += hex[u >> 4];
            out += hex[u & 15];
        }
    }
    return out;
}

}  // namespace vg
