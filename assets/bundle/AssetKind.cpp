/*
 * Maps asset kinds to display names, from stored bytes and from file extensions. The byte and
 * extension lookups return nullopt for values they do not know, leaving the refusal to the caller.
 */
#include "assets/bundle/AssetKind.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace vg {

std::string_view AssetKindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Configuration:
            return "configuration";
        case AssetKind::Texture:
            return "texture";
        case AssetKind::AudioClip:
            return "audio";
        case AssetKind::RawBytes:
            return "raw";
        case AssetKind::Model:
            return "model";
        case AssetKind::SceneReference:
            return "scene";
    }
    // Reached when a value outside the enumerators was cast to AssetKind.
    return "unknown";
}

std::optional<AssetKind> AssetKindFromByte(std::uint8_t value) {
    // Relies on the kinds being contiguous from 1 to 6: 0 and 7 are refused. A kind added after
    // SceneReference needs this upper bound moved.
    if (value < static_cast<std::uint8_t>(AssetKind::Configuration) ||
        value > static_cast<std::uint8_t>(AssetKind::SceneReference))
        return std::nullopt;
    return static_cast<AssetKind>(value);
}

std::optional<AssetKind> AssetKindForFileName(std::string_view fileName) {
    // The last dot decides, so "a.b.PNG" is a texture. No dot means raw bytes, yet "notes." has an
    // empty extension and yields nullopt. Pass a bare name: in "v1.2/readme" the extension would
    // be "2/readme".
    auto dot = fileName.rfind('.');
    if (dot == std::string_view::npos) return AssetKind::RawBytes;
    std::string ext(fileName.substr(dot + 1));
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == "json" || ext == "asset") return AssetKind::Configuration;
    if (ext == "png") return AssetKind::Texture;
    if (ext == "wav" || ext == "ogg") return AssetKind::AudioClip;
    if (ext == "vox" || ext == "obj" || ext == "mesh") return AssetKind::Model;
    if (ext == "scene" || ext == "template") return AssetKind::SceneReference;
    if (ext == "bytes" || ext == "bin" || ext == "txt" || ext == "world") return AssetKind::RawBytes;
    return std::nullopt;
}

}  // namespace vg
