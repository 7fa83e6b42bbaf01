#pragma once
// A reference from one configuration asset to another asset by bundle and name. In JSON:
//   {"$ref": "theme-greenhills/GreenHillsTheme.json"}                  (bundle/name)
//   {"guid": "...", "bundle": "theme-greenhills", "name": "GreenHillsTheme.json"}

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "assets/loading/Resources.h"
#include "engine/core/Routine.h"
#include "vocabulary/ResourceInfo.h"

namespace vg {

class ResourceAsset {
public:
    const std::optional<ResourceInfo>& Info() const { return _info; }
    void SetInfoRecord(std::optional<ResourceInfo> info) { _info = std::move(info); }
    // No info, or an info without identity.
    bool IsEmpty() const { return !_info || _info->AssetGuid().empty(); }

    // From the named bundle when it lists the asset, else from whichever loaded bundle does;
    // AssetNotFoundException when none does. An empty reference gives nothing.
    template <class T>
    std::shared_ptr<T> Asset() const {
        if (!_info) return nullptr;
        return Resources::Load<T>(_info->AssetName(), _info->AssetBundleName());
    }

    // Found by asset name across the loaded bundles; the completion runs once, with nothing
    // when no bundle lists the asset.
    template <class T>
    engine::Routine AsyncAsset(std::function<void(std::shared_ptr<T>)> completion,
                               std::function<void(float)> progress = {}) const {
        // The routine keeps its own copy of the name: the reference may be gone when it runs.
        return AsyncAssetRoutine<T>(_info ? _info->AssetName() : std::string(), std::move(completion),
                                    std::move(progress));
    }

    // Kept for the editor's workflow; references are set from their data only.
    void SetInfo(const std::string&, const std::string&, const std::string&) {}

private:
    template <class T>
    static engine::Routine AsyncAssetRoutine(std::string name,
                                             std::function<void(std::shared_ptr<T>)> completion,
                                             std::function<void(float)> progress) {
        auto stored = std::make_shared<std::shared_ptr<T>>();
        // Built before the co_await: temporaries inside a co_await expression are not safe on GCC 12.
        std::function<void(std::shared_ptr<T>)> store = [stored](std::shared_ptr<T> asset) {
            *stored = std::move(asset);
        };
        auto load = Resources::LoadAsync<T>(std::move(name), std::move(store), std::move(progress));
        co_await std::move(load);
        if (completion) completion(*stored);
    }

    std::optional<ResourceInfo> _info;
};

// Throws on a malformed reference (the asset holding it is then refused).
void from_json(const nlohmann::json& j, ResourceAsset& asset);

}  // namespace vg
