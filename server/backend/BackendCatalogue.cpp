/*
 * Loads the catalogue into memory as a JSON tree, with optional mission data laid over it.
 */
#include "server/backend/BackendCatalogue.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vg {

BackendCatalogue BackendCatalogue::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("backend catalogue not found: " + path);
    std::stringstream text;
    text << in.rdbuf();
    // With false as the last argument a syntax error gives a discarded value instead of an
    // exception, so the error below can name the file.
    auto data = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    if (data.is_discarded() || !data.is_object())
        throw std::runtime_error("backend catalogue is not a JSON object: " + path);
    // The mission data beside the catalogue ("missions.json") adds to and replaces its missions.
    const auto missions = std::filesystem::path(path).parent_path() / "missions.json";
    // A missing or malformed missions file is skipped without an error. A mission type in both
    // files takes the added config whole, with no merging of fields.
    if (std::ifstream extra{missions, std::ios::binary}) {
        std::stringstream more;
        more << extra.rdbuf();
        const auto added = nlohmann::ordered_json::parse(more.str(), nullptr, false);
        if (added.is_object() && added.contains("missions") && added["missions"].is_object())
            for (const auto& [type, config] : added["missions"].items()) data["missions"][type] = config;
    }
    return BackendCatalogue(std::move(data));
}

}  // namespace vg
