// Fuzz target of the voxel model reader: any input is either read into models that hold
// together, which then mesh, or refused with a format error. Anything else is a fault.
// Seeds: made/vox/*

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "world/vox/VOXPolygonCruncher.h"
#include "world/vox/VoxFileImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vg::VoxFileData file;
    try {
        vg::VoxFileImport::LoadFromBytes(std::span<const uint8_t>(data, size), file);
    } catch (const vg::VoxFormatException&) {
        return 0;
    }
    if (file.chunkChild.empty() || file.palette.values.size() != 256) std::abort();
    const auto palette = vg::VoxFileImport::ToColor32(file.palette.values);
    for (const vg::VoxFileChunkChild& child : file.chunkChild) {
        const vg::VoxData& grid = child.xyzi.voxels;
        if (grid.voxels.size() != size_t(grid.x) * size_t(grid.y) * size_t(grid.z)) std::abort();
        // Large grids are read but not meshed, to keep each run short.
        if (grid.voxels.size() > 65536) continue;
        for (auto mode : {vg::VOXCruncherMode::Culled, vg::VOXCruncherMode::Greedy}) {
            auto model = vg::VOXPolygonCruncher::CalcVoxelCruncher(grid, palette, mode);
            if (!model || model->CreateMesh("fuzz")->vertices.size() != model->FaceCount() * 4) std::abort();
        }
        grid.GetVoxelDataLOD(2);
    }
    return 0;
}
