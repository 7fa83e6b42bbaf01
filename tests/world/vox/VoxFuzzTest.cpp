/*
 * Changes good model files at random and checks that the reader either refuses each one with a
 * format error or returns data that holds together. Each round copies a seed file, applies a few
 * mutations, usually repairs the main chunk's size, and reads the result. Accepted files have
 * their sizes checked, and a sample of the small grids also goes through meshing and reduction.
 * One random generator with a fixed seed drives it all, so a failing input number can be reached
 * again by running the test anew.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <random>

#include "VoxTestWriter.h"
#include "world/vox/VOXPolygonCruncher.h"
#include "world/vox/VoxFileImport.h"

namespace {

using namespace voxtest;

// Between them the seeds have files with and without a pack and a palette, a side of 256, the
// highest index 255 and a model with no voxels, so mutations start from different paths through
// the reader.
std::vector<Bytes> Seeds() {
    return {
        Write({{4, 5, 6, {{1, 2, 3, 5}, {0, 0, 0, 1}, {3, 4, 5, 255}}}}, false),
        Write({{2, 2, 2, {{0, 0, 0, 7}, {1, 1, 1, 8}}}}, false, CountingPalette()),
        Write({{1, 1, 1, {{0, 0, 0, 3}}},
               {3, 2, 1, {{2, 1, 0, 4}, {0, 0, 0, 9}}},
               {256, 1, 2, {{255, 0, 1, 8}}}},
              true, CountingPalette()),
        Write({House()}, true, CountingPalette()),
        Write({House(), {3, 3, 3, {}}}, true),
    };
}

// Values that sit on the edges of the reader's checks.
int32_t Interesting(std::mt19937& rng, size_t fileSize) {
    // Among them are the neighbours of the largest side, 256, and of the palette's 1024 bytes, and
    // a count that wraps when multiplied by 4.
    const int32_t values[] = {0,
                              1,
                              -1,
                              2,
                              3,
                              4,
                              12,
                              255,
                              256,
                              257,
                              1024,
                              1023,
                              1025,
                              65536,
                              0x40000001,
                              0x7fffffff,
                              std::numeric_limits<int32_t>::min()};
    // One time in four, a number 0 to 39 below the file's length, close to what a size field near
    // the start would truly hold.
    if (rng() % 4 == 0) return int32_t(fileSize) - int32_t(rng() % 40);
    return values[rng() % std::size(values)];
}

// Lowest byte first, as the files store integers. It stops at the end of the bytes: two bytes
// before the end, only two are written.
void PutIntAt(Bytes& b, size_t at, int32_t v) {
    for (int i = 0; i < 4 && at + size_t(i) < b.size(); ++i)
        b[at + size_t(i)] = uint8_t(uint32_t(v) >> (8 * i));
}

Bytes Mutate(std::mt19937& rng, const std::vector<Bytes>& seeds) {
    Bytes b = seeds[rng() % seeds.size()];
    const int ops = 1 + int(rng() % 4);
    // A cut or an erase can leave nothing, and the remainder by b.size() below needs at least one
    // byte.
    for (int op = 0; op < ops && !b.empty(); ++op) {
        const size_t at = rng() % b.size();
        switch (rng() % 8) {
            case 0:
                b[at] ^= uint8_t(1u << (rng() % 8));
                break;
            case 1:
                b[at] = uint8_t(rng());
                break;
            case 2:
                // Rounded down to a multiple of 4, 22 to 20 for example, because the seeds are
                // made of 4-byte parts and a whole field is hit. Once bytes were inserted or
                // erased the fields may sit elsewhere, which the next case can reach.
                PutIntAt(b, at & ~size_t(3), Interesting(rng, b.size()));
                break;
            case 3:
                PutIntAt(b, at, Interesting(rng, b.size()));
                break;
            case 4:
                // Keeps the first at bytes; at 0 the file becomes empty.
                b.resize(at);
                break;
            case 5: {  // a slice repeated, as a chunk written twice
                const size_t n = std::min(b.size() - at, size_t(1 + rng() % 64));
                // The slice is copied first because a vector may not insert a range of its own
                // elements.
                const Bytes slice(b.begin() + long(at), b.begin() + long(at + n));
                b.insert(b.begin() + long(rng() % b.size()), slice.begin(), slice.end());
                break;
            }
            case 6:
                b.erase(b.begin() + long(at), b.begin() + long(std::min(b.size(), at + 1 + rng() % 32)));
                break;
            default: {  // a piece of another file spliced in
                const Bytes& other = seeds[rng() % seeds.size()];
                // The length is capped by what is left after from, so the piece stays inside the
                // other file.
                const size_t from = rng() % other.size(),
                             n = std::min(other.size() - from, size_t(1 + rng() % 128));
                b.insert(b.begin() + long(at), other.begin() + long(from), other.begin() + long(from + n));
                break;
            }
        }
    }
    // Most files keep a main chunk size that tells the truth, so the mutations reach the chunks.
    if (b.size() >= 20 && rng() % 4 != 0) PutIntAt(b, 16, int32_t(b.size() - 20));
    return b;
}

// Whatever a read accepts holds together: sizes within the cap, every cell inside its grid.
void CheckAccepted(const vg::VoxFileData& data, bool mesh) {
    // A failed ASSERT only leaves this function, so the caller has to ask HasFatalFailure
    // afterwards.
    ASSERT_FALSE(data.chunkChild.empty());
    ASSERT_EQ(data.palette.values.size(), 256u);
    ASSERT_EQ(data.palette.colors.size(), 256u);
    for (const vg::VoxFileChunkChild& child : data.chunkChild) {
        const vg::VoxData& v = child.xyzi.voxels;
        // With the sides known to be 1 to 256, the product below cannot overflow: it is at most
        // 16777216.
        ASSERT_TRUE(v.x >= 1 && v.y >= 1 && v.z >= 1 && v.x <= 256 && v.y <= 256 && v.z <= 256);
        ASSERT_EQ(v.voxels.size(), size_t(v.x) * size_t(v.y) * size_t(v.z));
        // Grids above 4096 cells are skipped to limit the time; the house, with 512, is meshed.
        if (!mesh || v.voxels.size() > 4096) continue;
        int solid = 0;
        for (int32_t cell : v.voxels) solid += cell != vg::VoxData::kEmpty;
        // Counted again from the cells, which catches a voxel written twice but counted twice.
        ASSERT_EQ(solid, v.count);
        // The meshing stage takes whatever the reader accepts.
        const auto palette = vg::VoxFileImport::ToColor32(data.palette.values);
        auto model = vg::VOXPolygonCruncher::CalcVoxelCruncher(v, palette, vg::VOXCruncherMode::Greedy);
        ASSERT_TRUE(model);
        auto mesh = model->CreateMesh("fuzz");
        // Each face has four vertices of its own.
        ASSERT_EQ(mesh->vertices.size(), model->FaceCount() * 4);
        // The result is not checked, since a side of 1 gives none; the call only has to come back
        // without throwing.
        v.GetVoxelDataLOD(2);
    }
}

TEST(VoxFuzz, MutatedModelFilesAreReadOrRefusedWithAFormatError) {
    const std::vector<Bytes> seeds = Seeds();
    // The same files start the coverage-guided fuzzer's corpus.
    const std::string corpus = ScratchDir("fuzz-seeds");
    for (size_t i = 0; i < seeds.size(); ++i)
        WriteFile(corpus + "/seed-" + std::to_string(i) + ".vox", seeds[i]);
    std::mt19937 rng(20261231);
    int accepted = 0, refused = 0;
    for (int i = 0; i < 100000; ++i) {
        const Bytes input = Mutate(rng, seeds);
        // A new target for each input, so nothing from an earlier file can pass the checks.
        vg::VoxFileData data;
        try {
            vg::VoxFileImport::LoadFromBytes(input, data);
        } catch (const vg::VoxFormatException&) {
            ++refused;
            continue;
        } catch (const std::exception& e) {
            // Any other exception ends the test, because refusals must come as format errors.
            FAIL() << "input " << i << " of " << input.size() << " bytes threw " << e.what();
        }
        // Counted before the check, so the first accepted file is meshed, then the ninth and so
        // on.
        ++accepted;
        // Meshing every eighth file keeps the run short under the sanitizers.
        CheckAccepted(data, accepted % 8 == 1);
        if (HasFatalFailure()) FAIL() << "input " << i;
    }
    std::printf("mutated model files: %d read, %d refused\n", accepted, refused);
    // Both counts must be above zero, or the mutations are too harsh or too mild to test both
    // outcomes.
    EXPECT_GT(accepted, 0) << "the mutations should leave some files whole";
    EXPECT_GT(refused, 0);
}

}  // namespace
