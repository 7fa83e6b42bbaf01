/*
 * Turns bundle bytes into typed assets on demand. Loading from a file ends in the in-memory path,
 * where BundleReader checks everything before a bundle object exists. LoadAsset then finds an
 * entry, slices its payload and has AssetTypeRegistry decode it, keeping the result by entry path.
 * Unloading is final: the flag it sets is never cleared.
 */
#include "assets/bundle/AssetBundle.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "assets/bundle/BundleFormat.h"
#include "engine/storage/FileUtil.h"

namespace vg {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: tolower is undefined for negative values, which bytes
    // above 127 become where char is signed.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Accepts both slash styles: "ui/icon.png" gives "icon.png", and a path without a slash is
// returned whole. The result views the argument's memory.
std::string_view FileNamePart(std::string_view path) {
    auto slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, const std::string& name,
                                                       std::string& error) {
    if (!engine::FileUtil::IsFile(path)) {
        error = fmt::format("bundle file \"{}\" is missing", path);
        return nullptr;
    }
    // The size is tested before reading, so an oversized file is refused without being pulled into
    // memory.
    if (engine::FileUtil::FileSize(path) > std::int64_t(bundle_format::kMaxFileSize)) {
        error = fmt::format("bundle file \"{}\" is larger than {} bytes", path, bundle_format::kMaxFileSize);
        return nullptr;
    }
    auto bytes = engine::FileUtil::ReadBytes(path, bundle_format::kMaxFileSize);
    if (!bytes) {
        error = fmt::format("bundle file \"{}\" cannot be read", path);
        return nullptr;
    }
    auto bundle = LoadFromMemory(std::move(*bytes), name, error);
    if (!bundle) error = fmt::format("bundle file \"{}\": {}", path, error);
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<std::uint8_t> bytes,
                                                         const std::string& name, std::string& error) {
    BundleContents contents;
    if (!BundleReader::Read(std::move(bytes), contents, error)) return nullptr;
    // The constructor is private, which rules out make_shared here.
    std::shared_ptr<AssetBundle> bundle(new AssetBundle());
    bundle->_name = name;
    bundle->_contents = std::move(contents);
    return bundle;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    names.reserve(_contents.entries.size());
    for (const auto& e : _contents.entries) names.push_back(e.path);
    return names;
}

bool AssetBundle::IsSceneBundle() const {
    // The emptiness test is needed because all_of is true for an empty range.
    return !_contents.entries.empty() &&
           std::all_of(_contents.entries.begin(), _contents.entries.end(),
                       [](const BundleEntry& e) { return e.kind == AssetKind::SceneReference; });
}

// An exact match anywhere in the table beats a file-name match, and among equal file names the
// first entry wins. For "ui/Icon.png", "ICON.PNG" matches in the second pass but "UI/icon.png"
// does not, since the wanted name keeps its folder. The pointer refers into the entry list, which
// Unload leaves in place.
const BundleEntry* AssetBundle::FindEntry(const std::string& assetName) const {
    if (assetName.empty()) return nullptr;
    for (const auto& e : _contents.entries)
        if (e.path == assetName) return &e;
    const std::string wanted = Lower(assetName);
    for (const auto& e : _contents.entries)
        if (Lower(FileNamePart(e.path)) == wanted) return &e;
    return nullptr;
}

// Does no bounds check: it relies on the reader having verified the entry, so pass only entries of
// this bundle. The span does not keep the bytes alive.
std::span<const std::uint8_t> AssetBundle::Payload(const BundleEntry& entry) const {
    if (!_contents.bytes) return {};
    return std::span(_contents.bytes->data() + _contents.payloadStart + entry.offset, entry.size);
}

std::shared_ptr<void> AssetBundle::LoadAsset(std::type_index type, const std::string& assetName,
                                             std::string* error) {
    if (_unloaded) {
        SetError(error, fmt::format("bundle \"{}\" is unloaded", _name));
        return nullptr;
    }
    const BundleEntry* entry = FindEntry(assetName);
    if (!entry) {
        SetError(error, fmt::format("bundle \"{}\" has no asset \"{}\"", _name, assetName));
        return nullptr;
    }
    // Keyed by the entry's path, not the requested name, so a full path and a bare file name share
    // one decoded object.
    if (auto it = _loaded.find(entry->path); it != _loaded.end()) {
        // The value is stored as a void pointer, so returning it for a different type would make
        // the template's cast invalid.
        if (it->second.type == type) return it->second.value;
        SetError(error, fmt::format("{}/{}: already loaded as another type", _name, entry->path));
        return nullptr;
    }
    const auto* info = AssetTypeRegistry::Find(type);
    if (!info) {
        SetError(error, fmt::format("{}/{}: the requested type is not registered", _name, entry->path));
        return nullptr;
    }
    if (info->kind != entry->kind) {
        SetError(error,
                 fmt::format("{}/{}: entry is {}, the requested type \"{}\" reads {}", _name, entry->path,
                             AssetKindName(entry->kind), info->kindName, AssetKindName(info->kind)));
        return nullptr;
    }
    std::shared_ptr<void> value;
    auto payload = Payload(*entry);
    // Decoder exceptions derived from std::exception become an error text. Nothing is stored on
    // that path, so a later request decodes again.
    try {
        value = AssetTypeRegistry::Decode(*info, entry->path, payload);
    } catch (const std::exception& e) {
        SetError(error, fmt::format("{}/{}: malformed asset: {}", _name, entry->path, e.what()));
        return nullptr;
    }
    _loaded.emplace(entry->path, Loaded{type, value});
    return value;
}

std::size_t AssetBundle::UnloadUnusedAssets() {
    std::size_t released = 0;
    for (auto it = _loaded.begin(); it != _loaded.end();) {
        // A count of 1 means the map is the last holder. The count is dependable only while no
        // other thread is copying or dropping the pointer.
        if (it->second.value.use_count() == 1) {
            it = _loaded.erase(it);
            ++released;
        } else {
            ++it;
        }
    }
    return released;
}

// Name and entries remain, so FindEntry and Contains still answer, while LoadAsset refuses and
// Payload returns an empty span.
void AssetBundle::Unload() {
    _loaded.clear();
    _contents.bytes.reset();
    _unloaded = true;
}

}  // namespace vg
