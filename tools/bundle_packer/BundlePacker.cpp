/*
 * Works as one chain of checks that returns at the first failure with the reason in `error`. The
 * folder is listed and sorted, then each file is classified, read, checked if it is configuration,
 * and handed to the writer. The built bytes go through the reader before the output path is
 * touched.
 */
#include "tools/bundle_packer/BundlePacker.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "assets/PathSafety.h"
#include "assets/bundle/BundleReader.h"
#include "assets/bundle/BundleWriter.h"
#include "engine/storage/FileUtil.h"

namespace vg {

namespace fs = std::filesystem;

bool BundlePacker::Pack(const std::string& sourceFolder, const std::string& bundleName,
                        const std::string& outputFile, std::string& error) {
    // The name is checked first because the manifest's file name is built from it below.
    if (!PathSafety::IsSafeFileName(bundleName)) {
        error = fmt::format("unsafe bundle name \"{}\"", bundleName);
        return false;
    }
    std::error_code ec;
    if (!fs::is_directory(sourceFolder, ec)) {
        error = fmt::format("source folder \"{}\" is missing", sourceFolder);
        return false;
    }
    std::vector<std::string> paths;
    // The error_code forms do not throw when opening or stepping fails: the error ends the loop
    // and stays in `ec` for the test after it.
    for (auto it = fs::recursive_directory_iterator(sourceFolder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        std::string rel = fs::relative(it->path(), sourceFolder, ec).generic_string();
        // Catches a dot at the start of any path part: ".git/config" by its first character,
        // "art/.cache/a.png" by the "/." inside it. generic_string gives forward slashes on every
        // platform, so the search works on Windows too.
        if (rel.empty() || rel.front() == '.' || rel.find("/.") != std::string::npos) continue;
        paths.push_back(rel);
    }
    if (ec) {
        error = fmt::format("cannot list \"{}\": {}", sourceFolder, ec.message());
        return false;
    }
    // Directory iteration has no specified order; sorting gives the writer the same sequence for
    // the same set of paths.
    std::sort(paths.begin(), paths.end());

    const std::string manifestName = bundleName + ".manifest.json";
    // Whole relative paths are compared, so a manifest in a subfolder does not count.
    if (std::find(paths.begin(), paths.end(), manifestName) == paths.end()) {
        error = fmt::format("{}: the manifest \"{}\" is missing", sourceFolder, manifestName);
        return false;
    }
    BundleWriter writer;
    for (const auto& rel : paths) {
        const std::string full = sourceFolder + "/" + rel;
        auto kind = AssetKindForFileName(rel);
        if (!kind) {
            error = fmt::format("{}: unknown asset kind (extension)", full);
            return false;
        }
        auto bytes = engine::FileUtil::ReadBytes(full);
        if (!bytes) {
            error = fmt::format("{}: cannot be read", full);
            return false;
        }
        if (*kind == AssetKind::Configuration) {
            try {
                auto json = nlohmann::json::parse(bytes->begin(), bytes->end());
                // The order matters: indexing a non-object throws, and indexing a missing key of a
                // mutable object would insert it.
                if (!json.is_object() || !json.contains("$type") || !json["$type"].is_string())
                    throw std::runtime_error("not a JSON object with a \"$type\" string");
                if (rel == manifestName && (json["$type"] != "AssetBundleInformation" ||
                                            json.value("assetBundleName", "") != bundleName))
                    throw std::runtime_error("the manifest must be an AssetBundleInformation naming \"" +
                                             bundleName + "\"");
            } catch (const std::exception& e) {
                error = fmt::format("{}: malformed configuration asset: {}", full, e.what());
                return false;
            }
        }
        if (!writer.Add(rel, *kind, *bytes)) {
            error = fmt::format("{}: unsafe or repeated path", full);
            return false;
        }
    }
    auto packed = writer.Build();
    // Read it back before it replaces anything: a bundle that would be refused is never written.
    std::string check;
    // Only the success of the read matters here; the contents are dropped.
    BundleContents readBack;
    if (!BundleReader::Read(packed, readBack, check)) {
        error = "packed bundle does not read back: " + check;
        return false;
    }
    const fs::path out(outputFile);
    // A bare file name such as "out.bundle" has no parent path, so there is no folder to create.
    if (out.has_parent_path() && !engine::FileUtil::CreateDirectories(out.parent_path().string())) {
        error = fmt::format("cannot create the folder of \"{}\"", outputFile);
        return false;
    }
    if (!engine::FileUtil::WriteAtomic(outputFile, packed)) {
        error = fmt::format("cannot write \"{}\"", outputFile);
        return false;
    }
    return true;
}

}  // namespace vg
