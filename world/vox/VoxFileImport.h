#pragma once
// Reads voxel model files (version 150): every model's size and voxels, and the palette, the
// format's default one when the file has none. Every count, size and coordinate is checked
// against the file and the model before it is used.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "world/vox/VoxFileData.h"
#include "world/vox/VoxFormatException.h"

namespace vg {

class VoxFileImport {
public:
    static constexpr int32_t kVersion = 150;
    // All models of one file together; a model of full size on every side is the largest.
    static constexpr int64_t kMaxCells = int64_t(VoxData::kMaxSide) * VoxData::kMaxSide * VoxData::kMaxSide;

    // Not used in reading.
    std::string _assetPrefab;

    // Reads the file at path into target and returns it. A malformed file throws
    // VoxFormatException and leaves target as it was; a file that cannot be opened throws
    // std::system_error with the file system's error.
    static VoxFileData& LoadInto(const std::string& path, VoxFileData& target);
    // The same from bytes in memory.
    static VoxFileData& LoadFromBytes(std::span<const uint8_t> bytes, VoxFileData& target);

    // Red, green, blue and alpha from the lowest byte to the highest, each over 255.
    static engine::Color UintToColor(uint32_t color);
    static engine::Color32 UintToColor32(uint32_t color);
    static std::vector<engine::Color32> ToColor32(const std::vector<uint32_t>& values);

    static const std::array<uint32_t, 256>& PaletteDefault() { return _paletteDefault; }

private:
    static const std::array<uint32_t, 256> _paletteDefault;
};

}  // namespace vg
