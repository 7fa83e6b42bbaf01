/*
 * Reads the folder path; a missing key leaves it empty.
 */
#include "assets/ResourceFolderAsset.h"

namespace vg {

void from_json(const nlohmann::json& j, ResourceFolderAsset& asset) {
    asset.path = j.value("path", std::string());
}

}  // namespace vg
