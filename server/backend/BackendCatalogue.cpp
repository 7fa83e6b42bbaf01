#include "server/backend/BackendCatalogue.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vg {

BackendCatalogue BackendCatalogue::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("backend catalogue not found: " + path);
    std::stringstream text;
    text << in.rdbuf();
    auto data = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    if (data.is_discarded() || !data.is_object())
        throw std::runtime_error("backend catalogue is not a JSON object: " + path);
    return BackendCatalogue(std::move(data));
}

}  // namespace vg
