#pragma once
// Resolves a reference member ({"$ref": "bundle/name"}) of a configuration record while the
// record is read, so the record holds the asset itself. A reference that does not resolve
// refuses the record, naming the member; references nested too deeply (a cycle) are refused.

#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "assets/AssetExceptions.h"
#include "assets/ResourceAsset.h"
#include "assets/loading/Resources.h"

namespace vg {

class ReferenceDepthGuard {
public:
    static constexpr int MaxDepth = 16;
    ReferenceDepthGuard();
    ~ReferenceDepthGuard();
    ReferenceDepthGuard(const ReferenceDepthGuard&) = delete;
    ReferenceDepthGuard& operator=(const ReferenceDepthGuard&) = delete;
};

// Nothing for an absent or null member; `required` refuses those too.
template <class T>
std::shared_ptr<T> LoadReferencedAsset(const nlohmann::json& record, const char* member,
                                       bool required = false) {
    auto it = record.find(member);
    if (it == record.end() || it->is_null()) {
        if (required) throw std::runtime_error(std::string("\"") + member + "\" is missing");
        return nullptr;
    }
    ResourceAsset ref;
    try {
        from_json(*it, ref);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("\"") + member + "\": " + e.what());
    }
    if (ref.IsEmpty()) {
        if (required) throw std::runtime_error(std::string("\"") + member + "\" is empty");
        return nullptr;
    }
    const std::string text = ref.Info()->AssetBundleName() + "/" + ref.Info()->AssetName();
    std::shared_ptr<T> asset;
    try {
        ReferenceDepthGuard guard;
        asset = ref.Asset<T>();
    } catch (const AssetNotFoundException&) {
        throw std::runtime_error(std::string("\"") + member + "\": \"" + text +
                                 "\" is not in a loaded bundle");
    }
    if (!asset)
        throw std::runtime_error(std::string("\"") + member + "\": \"" + text + "\" cannot be loaded");
    return asset;
}

}  // namespace vg
