#pragma once
// The asset server's file routes: GET of "<prefix>/<relative path>" answers the file of that
// path under a folder (bundles and their manifest, HTML game archives, textures), with
// Content-Length, byte ranges ("Range: bytes=N-" or "N-M", answered 206 with Content-Range),
// an ETag made from the content and If-Range. Faults of the server apply on top.

#include <string>

#include "server/LocalServer.h"

namespace vg {

class AssetFileRoutes {
public:
    // `prefix` is "" or begins with '/' ("/files"); the files are read at every request, so a
    // file changed on disk is served changed.
    static void Mount(LocalServer& server, const std::string& folder, const std::string& prefix = "");

    // The validator sent for a content: a quoted hex CRC-32 and the length.
    static std::string ETagOf(const std::string& content);
    static std::string ContentTypeOf(const std::string& path);
};

}  // namespace vg
