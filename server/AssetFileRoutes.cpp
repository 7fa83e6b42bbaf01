#include "server/AssetFileRoutes.h"

#include <zlib.h>

#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>

#include <fmt/format.h>

namespace vg {

namespace {

// Only plain relative paths: no way out of the folder.
bool IsSafeRelativePath(const std::string& path) {
    if (path.empty() || path.front() == '/') return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (char c : part)
            if (c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

struct ByteRange {
    std::size_t first = 0;
    std::optional<std::size_t> last;
};

// "bytes=N-" or "bytes=N-M"; anything else (several ranges, suffix ranges) is not a range we
// serve, and the whole file is sent instead, as the standard allows.
std::optional<ByteRange> ParseRange(const std::string& header) {
    const std::string prefix = "bytes=";
    if (header.rfind(prefix, 0) != 0) return std::nullopt;
    const std::string value = header.substr(prefix.size());
    const auto dash = value.find('-');
    if (dash == std::string::npos || dash == 0 || value.find(',') != std::string::npos) return std::nullopt;
    ByteRange range;
    auto [p, ec] = std::from_chars(value.data(), value.data() + dash, range.first);
    if (ec != std::errc() || p != value.data() + dash) return std::nullopt;
    if (dash + 1 < value.size()) {
        std::size_t last = 0;
        auto [q, ec2] = std::from_chars(value.data() + dash + 1, value.data() + value.size(), last);
        if (ec2 != std::errc() || q != value.data() + value.size() || last < range.first) return std::nullopt;
        range.last = last;
    }
    return range;
}

}  // namespace

std::string AssetFileRoutes::ETagOf(const std::string& content) {
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32_z(crc, reinterpret_cast<const Bytef*>(content.data()), content.size());
    return fmt::format("\"{:08x}-{}\"", crc, content.size());
}

std::string AssetFileRoutes::ContentTypeOf(const std::string& path) {
    auto ends = [&](const std::string& ext) {
        return path.size() >= ext.size() && path.compare(path.size() - ext.size(), ext.size(), ext) == 0;
    };
    if (ends(".zip")) return "application/zip";
    if (ends(".png")) return "image/png";
    if (ends(".jpg") || ends(".jpeg")) return "image/jpeg";
    if (ends(".json") || ends(".manifest")) return "application/json";
    if (ends(".txt")) return "text/plain; charset=utf-8";
    return "application/octet-stream";
}

void AssetFileRoutes::Mount(LocalServer& server, const std::string& folder, const std::string& prefix) {
    server.Route("GET", prefix + "/(.+)", [folder](const ServerRequest& request) {
        ServerResponse response;
        const std::string& relative = request.matches.at(1);
        std::optional<std::string> content;
        if (IsSafeRelativePath(relative)) content = ReadFile(folder + "/" + relative);
        if (!content) {
            response.status = 404;
            response.contentType = "text/plain";
            response.body = "Not Found";
            return response;
        }
        if (!request.fault.body.empty()) content = request.fault.body;
        const std::string etag = ETagOf(*content);
        response.contentType = ContentTypeOf(relative);
        response.headers.emplace_back("ETag", etag);
        response.headers.emplace_back("Accept-Ranges", "bytes");

        std::optional<ByteRange> range;
        if (!request.fault.ignoreRange && request.HasHeader("Range"))
            range = ParseRange(request.Header("Range"));
        // A range of another version of the file would splice two files together.
        if (range && request.HasHeader("If-Range") && request.Header("If-Range") != etag &&
            !request.fault.ignoreIfRange)
            range.reset();
        if (!range) {
            response.body = std::move(*content);
            return response;
        }
        const std::size_t size = content->size();
        if (range->first >= size) {
            response.status = 416;
            response.headers.emplace_back("Content-Range", fmt::format("bytes */{}", size));
            return response;
        }
        const std::size_t last = std::min(range->last.value_or(size - 1), size - 1);
        response.status = 206;
        response.headers.emplace_back("Content-Range",
                                      fmt::format("bytes {}-{}/{}", range->first, last, size));
        response.body = content->substr(range->first, last - range->first + 1);
        return response;
    });
}

}  // namespace vg
