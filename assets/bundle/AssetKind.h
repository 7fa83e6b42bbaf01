#pragma once
// What a bundle entry holds; stored as one byte in the table of contents.

#include <cstdint>
#include <optional>
#include <string_view>

namespace vg {

enum class AssetKind : std::uint8_t {
    Configuration = 1,   // JSON mapped onto a registered record type
    Texture = 2,         // PNG
    AudioClip = 3,       // WAV or OGG
    RawBytes = 4,        // opaque bytes (built-in worlds, text)
    Model = 5,           // meshes and voxel models
    SceneReference = 6,  // text naming a registered scene or template builder
};

std::string_view AssetKindName(AssetKind kind);
std::optional<AssetKind> AssetKindFromByte(std::uint8_t value);
// The kind the packer gives a source file, by its extension (case-insensitive).
std::optional<AssetKind> AssetKindForFileName(std::string_view fileName);

}  // namespace vg
