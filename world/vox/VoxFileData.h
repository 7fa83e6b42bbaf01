#pragma once
// A voxel model file as read: its header, the main and pack chunks, one child per model and the
// 256-colour palette.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "world/vox/VoxData.h"

namespace vg {

struct VoxFileHeader {
    std::string header;  // 4 bytes
    int32_t version = 0;
};

struct VoxFileChunk {
    std::string name;
    int32_t chunkContent = 0;
    int32_t chunkNums = 0;
};

struct VoxFilePack {
    std::string name;
    int32_t chunkContent = 0;
    int32_t chunkNums = 0;
    int32_t modelNums = 0;
};

// Sizes in file axes, z up.
struct VoxFileSize {
    std::string name;
    int32_t chunkContent = 0;
    int32_t chunkNums = 0;
    int32_t x = 0, y = 0, z = 0;
};

struct VoxFileXYZI {
    std::string name;
    int32_t chunkContent = 0;
    int32_t chunkNums = 0;
    VoxData voxels;
};

struct VoxFileRGBA {
    std::string name;
    int32_t chunkContent = 0;
    int32_t chunkNums = 0;
    // Palette index i uses values[i]; entry 0 is never a voxel's colour.
    std::vector<uint32_t> values;
    std::vector<engine::Color> colors;
};

// One model.
struct VoxFileChunkChild {
    VoxFileSize size;
    VoxFileXYZI xyzi;
};

// Material chunks are declared by the format; the reader does not read them.
struct VoxFileMaterial {
    int32_t id = 0;
    int32_t type = 0;
    float weight = 0;
    int32_t propertyBits = 0;
    std::vector<float> propertyValue;
};

struct VoxFileData {
    VoxFileHeader hdr;
    VoxFileChunk main;
    VoxFilePack pack;
    std::vector<VoxFileChunkChild> chunkChild;
    VoxFileRGBA palette;
};

}  // namespace vg
