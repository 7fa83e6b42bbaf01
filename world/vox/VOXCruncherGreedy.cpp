/*
 * Sweeps a plane through the grid along each axis in turn and turns the faces lying on it into
 * boxes. For every plane a mask is filled from the two cell layers it separates, then emptied
 * again as rectangles of equal mask cells are cut from it. Alpha plays no part: two solid cells
 * always hide their shared face.
 */
#include "world/vox/VOXCruncherGreedy.h"

#include <algorithm>
#include <vector>

namespace vg {

namespace {

// One mask cell: the palette index of a face and which way it looks. Kept apart rather than as
// a signed index, so index 0 still has a direction.
struct MaskFace {
    int32_t material = 0;
    int8_t side = 0;  // 0 no face, +1 the cell above the plane looks down the axis, -1 the one below looks up
    friend bool operator==(const MaskFace&, const MaskFace&) = default;
};

}  // namespace

VOXModel VOXCruncherGreedy::CalcVoxelCruncher(const VoxData& chunk, std::span<const engine::Color32>) {
    VOXModel model;
    const int dims[3] = {chunk.x, chunk.y, chunk.z};
    std::vector<MaskFace> mask;
    for (int d = 0; d < 3; ++d) {
        const int u = (d + 1) % 3, v = (d + 2) % 3;
        mask.assign(size_t(dims[u]) * size_t(dims[v]), {});
        int x[3] = {0, 0, 0};
        // Starts at -1 so that the first plane lies before cell 0 and the last one behind the
        // final cell; a grid of 4 cells has planes 0 to 4. Cells outside the grid read as empty,
        // which gives the model its outer faces.
        for (x[d] = -1; x[d] < dims[d];) {
            size_t n = 0;
            for (x[v] = 0; x[v] < dims[v]; ++x[v])
                for (x[u] = 0; x[u] < dims[u]; ++x[u]) {
                    const int32_t a = x[d] >= 0 ? chunk.GetVoxel(x[0], x[1], x[2]) : VoxData::kEmpty;
                    const int32_t b = x[d] + 1 < dims[d]
                                          ? chunk.GetVoxel(x[0] + (d == 0), x[1] + (d == 1), x[2] + (d == 2))
                                          : VoxData::kEmpty;
                    MaskFace f;
                    if (a == b) {
                    } else if (a == VoxData::kEmpty) {
                        f = {b, 1};
                    } else if (b == VoxData::kEmpty) {
                        f = {a, -1};
                    }
                    // Two solid cells of different indices: the face between them is inside the model.
                    mask[n++] = f;
                }
            // From here x[d] is the plane's own position, between cells x[d] - 1 and x[d].
            ++x[d];

            n = 0;
            for (int j = 0; j < dims[v]; ++j)
                for (int i = 0; i < dims[u];) {
                    const MaskFace c = mask[n];
                    if (c.side == 0) {
                        ++i;
                        ++n;
                        continue;
                    }
                    // Widen along u first, then add rows along v as long as the whole width
                    // matches. Material and side must both agree, so faces looking opposite ways
                    // never merge.
                    int w = 1;
                    while (i + w < dims[u] && mask[n + size_t(w)] == c) ++w;
                    int h = 1;
                    for (; j + h < dims[v]; ++h) {
                        const size_t row = n + size_t(h) * size_t(dims[u]);
                        if (!std::all_of(mask.begin() + long(row), mask.begin() + long(row) + w,
                                         [&c](const MaskFace& m) { return m == c; }))
                            break;
                    }
                    int begin[3], end[3];
                    begin[d] = x[d];
                    begin[u] = i;
                    begin[v] = j;
                    // Along u and v the end is inclusive, so begin 2 with width 3 ends at 4. Along
                    // d it is one less than begin: plane 5 gives begin 5 and end 4, a box of no
                    // thickness. On plane 0 the end is held at 0, which makes the box one cell
                    // thick, but only its minus face is drawn and that still lies at 0.
                    for (int k = 0; k < 3; ++k)
                        end[k] = std::max(0, begin[k] + (k == u ? w : 0) + (k == v ? h : 0) - 1);
                    VOXVisiableFaces faces(false, false, false, false, false, false);
                    const bool towardsMinus = c.side > 0;
                    if (d == 0) (towardsMinus ? faces.left : faces.right) = true;
                    if (d == 1) (towardsMinus ? faces.bottom : faces.top) = true;
                    if (d == 2) (towardsMinus ? faces.front : faces.back) = true;
                    model.voxels.emplace_back(begin[0], end[0], begin[1], end[1], begin[2], end[2], faces,
                                              c.material);
                    // Clear the used cells, or the rows below would emit the same faces again.
                    for (int l = 0; l < h; ++l)
                        std::fill_n(mask.begin() + long(n + size_t(l) * size_t(dims[u])), w, MaskFace{});
                    i += w;
                    n += size_t(w);
                }
        }
    }
    return model;
}

}  // namespace vg
