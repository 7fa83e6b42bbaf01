#pragma once
// A loaded bundle: its checked table of contents, its bytes and the assets decoded from it.
// Decoded assets are shared: they stay valid for whoever holds them after the bundle unloads.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "assets/AssetTypeRegistry.h"
#include "assets/bundle/BundleReader.h"

namespace vg {

class AssetBundle {
public:
    // Nothing (with the reason in `error`) when the file is missing, unreadable or damaged.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path, const std::string& name,
                                                     std::string& error);
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::vector<std::uint8_t> bytes,
                                                       const std::string& name, std::string& error);

    const std::string& Name() const { return _name; }
    const std::vector<BundleEntry>& Entries() const { return _contents.entries; }
    // Every packed path, in table order.
    std::vector<std::string> GetAllAssetNames() const;
    // A bundle of scene references only; it is opened by loading its scenes by name.
    bool IsSceneBundle() const;

    // By exact path, else by file name (text after the last '/', extension included, any case).
    const BundleEntry* FindEntry(const std::string& assetName) const;
    bool Contains(const std::string& assetName) const { return FindEntry(assetName) != nullptr; }
    std::span<const std::uint8_t> Payload(const BundleEntry& entry) const;

    // The asset decoded as T (registered with AssetTypeRegistry). Nothing, with the reason in
    // `error`, when the entry is missing, of another kind or malformed. Decoded once per bundle.
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& assetName, std::string* error = nullptr) {
        return std::static_pointer_cast<T>(LoadAsset(std::type_index(typeid(T)), assetName, error));
    }
    std::shared_ptr<void> LoadAsset(std::type_index type, const std::string& assetName, std::string* error);

    // Forgets the decoded assets nobody else holds; they are decoded again when asked for.
    // Returns how many were released.
    std::size_t UnloadUnusedAssets();

    // Forgets the decoded assets (holders keep theirs) and the bytes.
    void Unload();
    bool IsUnloaded() const { return _unloaded; }

private:
    AssetBundle() = default;

    std::string _name;
    BundleContents _contents;
    struct Loaded {
        std::type_index type;
        std::shared_ptr<void> value;
    };
    std::unordered_map<std::string, Loaded> _loaded;  // by entry path
    bool _unloaded = false;
};

}  // namespace vg
