/*
 * Reads an asset reference from JSON, either as a "$ref" string or as separate fields, and throws
 * on a malformed one. Null clears the reference.
 */
#include "assets/ResourceAsset.h"

#include <stdexcept>

#include "assets/PathSafety.h"

namespace vg {

void from_json(const nlohmann::json& j, ResourceAsset& asset) {
    if (j.is_null()) {
        asset.SetInfoRecord(std::nullopt);
        return;
    }
    if (!j.is_object()) throw std::runtime_error("a reference must be an object or null");
    ResourceInfo info;
    if (auto ref = j.find("$ref"); ref != j.end()) {
        const std::string text = ref->get<std::string>();
        const auto slash = text.find('/');
        // The first slash divides the text, so "a/b/c.json" gives bundle "a" and name "b/c.json".
        if (slash == std::string::npos || slash == 0 || slash + 1 == text.size())
            throw std::runtime_error("reference \"" + text + "\" is not of the form bundle/name");
        // The whole text serves as the guid, so IsEmpty() is false for this form.
        info._assetGuid = text;
        info._assetBundleName = text.substr(0, slash);
        info._assetName = text.substr(slash + 1);
    } else {
        // The defaults cover missing keys; a key holding something other than a string throws.
        info._assetGuid = j.value("guid", std::string());
        info._assetBundleName = j.value("bundle", std::string());
        info._assetName = j.value("name", std::string());
    }
    // An empty bundle name is let through, as the object form may leave it out.
    if (!info._assetBundleName.empty() && !PathSafety::IsSafeFileName(info._assetBundleName))
        throw std::runtime_error("reference names an unsafe bundle \"" + info._assetBundleName + "\"");
    asset.SetInfoRecord(std::move(info));
}

}  // namespace vg
