/*
 * Feeds model files built in memory to the importer and checks the grids, bounds and palette that
 * come out. Good files cover the swap of the y and z axes, the shift of palette indices by one,
 * packs of several models and reading from disk. Malformed files come from a table in which each
 * case names part of the expected error, and from one good file cut at each length. Throughout, a
 * failed read must throw and leave the caller's data as it was.
 */
#include <gtest/gtest.h>

#include <set>
#include <system_error>

#include "VoxTestWriter.h"
#include "world/vox/VoxFileImport.h"

namespace {

using namespace voxtest;
using vg::VoxData;
using vg::VoxFileData;
using vg::VoxFileImport;

// An exception passes through to the test, which then fails, so this is only for files that should
// be read.
VoxFileData Read(const Bytes& bytes) {
    VoxFileData data;
    VoxFileImport::LoadFromBytes(bytes, data);
    return data;
}

TEST(VoxFileImport, OneModelWithoutPackOrPaletteGetsTheDefaultPalette) {
    const VoxFileData data = Read(Write({{4, 5, 6, {{1, 2, 3, 5}, {0, 0, 0, 1}, {3, 4, 5, 255}}}}, false));
    ASSERT_EQ(data.chunkChild.size(), 1u);
    EXPECT_EQ(data.hdr.header, "VOX ");
    EXPECT_EQ(data.hdr.version, 150);
    // Without a pack chunk the count stays 0, although one model is read.
    EXPECT_EQ(data.pack.modelNums, 0);
    const VoxData& v = data.chunkChild[0].xyzi.voxels;
    // Grid y is the file's z (height), grid z the file's y.
    EXPECT_EQ(v.x, 4);
    EXPECT_EQ(v.y, 6);
    EXPECT_EQ(v.z, 5);
    // File voxel (1, 2, 3) lands at grid (1, 3, 2); the next check makes sure the unswapped place
    // is empty.
    EXPECT_EQ(v.GetVoxel(1, 3, 2), 5);
    EXPECT_EQ(v.GetVoxel(1, 2, 3), VoxData::kEmpty);
    EXPECT_EQ(v.GetVoxel(3, 5, 4), 255);
    EXPECT_EQ(v.count, 3);
    // The serialized indices follow the order of the records in the file, not the order of the
    // cells in the grid.
    EXPECT_EQ(v.voxelsSerialized, (std::vector<int32_t>{5, 1, 255}));
    // Bounds stay in file axes: the voxel (3, 4, 5) gives this maximum, though its grid cell is
    // (3, 5, 4).
    EXPECT_EQ(v.maxBounds, engine::Vector3(3, 4, 5));
    EXPECT_EQ(v.minBounds, engine::Vector3(0, 0, 0));
    EXPECT_EQ(v.modelBounds(), engine::Vector3(4, 5, 6));
    EXPECT_EQ(data.chunkChild[0].size.chunkContent, 12);
    // The content is the voxel count, 4 bytes, and then 4 bytes a voxel: 16 here.
    EXPECT_EQ(data.chunkChild[0].xyzi.chunkContent, 4 + 3 * 4);

    // The size must be asserted first, since std::equal takes its length from values and would
    // accept an empty list.
    ASSERT_EQ(data.palette.values.size(), 256u);
    EXPECT_TRUE(std::equal(data.palette.values.begin(), data.palette.values.end(),
                           VoxFileImport::PaletteDefault().begin()));
    ASSERT_EQ(data.palette.colors.size(), 256u);
    EXPECT_EQ(data.palette.colors[1], engine::Color(1, 1, 1, 1)) << "index 1 is opaque white";
    EXPECT_EQ(data.palette.colors[0].a, 0);
}

TEST(VoxFileImport, TheDefaultPaletteIsTheFormatsOwn) {
    const auto& p = VoxFileImport::PaletteDefault();
    EXPECT_EQ(p[0], 0x00000000u);
    EXPECT_EQ(p[1], 0xffffffffu);
    EXPECT_EQ(p[2], 0xffccffffu);
    EXPECT_EQ(p[7], 0xffffccffu);
    EXPECT_EQ(p[215], 0xff330000u);
    EXPECT_EQ(p[216], 0xff0000eeu);
    EXPECT_EQ(p[226], 0xff00ee00u);
    EXPECT_EQ(p[236], 0xffee0000u);
    EXPECT_EQ(p[246], 0xffeeeeeeu);
    EXPECT_EQ(p[255], 0xff111111u);
    // Entry 0 is left out because it is the clear one; the other 255 must all differ.
    std::set<uint32_t> distinct(p.begin() + 1, p.end());
    EXPECT_EQ(distinct.size(), 255u) << "no colour twice, none of them clear";
    EXPECT_FALSE(distinct.count(0));
}

TEST(VoxFileImport, PaletteIndexIUsesTheFilesColourBeforeIt) {
    // CountingPalette puts each colour's file position in its low byte, so the checks can tell
    // which file entry ended up in which slot.
    const VoxFileData data = Read(Write({{2, 2, 2, {{0, 0, 0, 7}}}}, false, CountingPalette()));
    ASSERT_EQ(data.palette.values.size(), 256u);
    EXPECT_EQ(data.palette.name, "RGBA");
    EXPECT_EQ(data.palette.chunkContent, 1024);
    // The file's own entry 0 is 0xff000000, so a plain 0 here shows that slot 0 is not taken from
    // the file.
    EXPECT_EQ(data.palette.values[0], 0u);
    // The file's colours move up by one slot: slot 1 holds file colour 0 and slot 255 holds file
    // colour 254, which leaves file colour 255 unused.
    for (uint32_t i = 1; i < 256; ++i) ASSERT_EQ(data.palette.values[i] & 0xff, i - 1) << i;
    const engine::Color c = data.palette.colors[7];
    EXPECT_FLOAT_EQ(c.r, 6 / 255.0f);
    EXPECT_FLOAT_EQ(c.a, 1);
}

TEST(VoxFileImport, UintToColorTakesRedFromTheLowestByte) {
    // The four bytes all differ, so two swapped channels would show. From the lowest up they are
    // 00, 33, FF and 80 for red, green, blue and alpha.
    const engine::Color c = VoxFileImport::UintToColor(0x80FF3300u);
    EXPECT_FLOAT_EQ(c.r, 0);
    EXPECT_FLOAT_EQ(c.g, 0x33 / 255.0f);
    EXPECT_FLOAT_EQ(c.b, 1);
    EXPECT_FLOAT_EQ(c.a, 0x80 / 255.0f);
}

TEST(VoxFileImport, SeveralModelsInAPack) {
    // The three models differ in size, voxel count and indices, so a model read from its
    // neighbour's bytes would be noticed. The palette follows the last model and serves all of
    // them.
    const VoxFileData data = Read(Write(
        {{1, 1, 1, {{0, 0, 0, 3}}}, {3, 2, 1, {{2, 1, 0, 4}, {0, 0, 0, 9}}}, {256, 1, 2, {{255, 0, 1, 8}}}},
        true, CountingPalette()));
    EXPECT_EQ(data.pack.name, "PACK");
    EXPECT_EQ(data.pack.modelNums, 3);
    ASSERT_EQ(data.chunkChild.size(), 3u);
    EXPECT_EQ(data.chunkChild[0].xyzi.voxels.GetVoxel(0, 0, 0), 3);
    const VoxData& second = data.chunkChild[1].xyzi.voxels;
    // File size 3 x 2 x 1 becomes grid 3 x 1 x 2, and its voxel (2, 1, 0) becomes (2, 0, 1).
    EXPECT_EQ((std::array{second.x, second.y, second.z}), (std::array{3, 1, 2}));
    EXPECT_EQ(second.GetVoxel(2, 0, 1), 4);
    EXPECT_EQ(second.count, 2);
    EXPECT_EQ(data.chunkChild[2].xyzi.voxels.GetVoxel(255, 1, 0), 8) << "the full side of 256 cells";
    EXPECT_EQ(data.palette.values[8] & 0xff, 7u);
}

TEST(VoxFileImport, AVoxelWrittenTwiceCountsOnceAndKeepsTheLastIndex) {
    // The grid is copied, not bound by reference, because the file data returned by Read is gone
    // at the end of this statement.
    const VoxData v = Read(Write({{2, 2, 2, {{1, 1, 1, 4}, {1, 1, 1, 6}}}}, false)).chunkChild[0].xyzi.voxels;
    EXPECT_EQ(v.GetVoxel(1, 1, 1), 6);
    EXPECT_EQ(v.count, 1);
    // The serialized list keeps an entry for both records, so its length may be larger than count.
    EXPECT_EQ(v.voxelsSerialized.size(), 2u);
}

TEST(VoxFileImport, LoadIntoReadsAFileAndAMissingFileGivesTheSystemsError) {
    const std::string dir = ScratchDir("import");
    WriteFile(dir + "/house.vox", Write({House()}, false, CountingPalette()));
    VoxFileData data;
    VoxFileData& result = VoxFileImport::LoadInto(dir + "/house.vox", data);
    EXPECT_EQ(&result, &data);
    ASSERT_EQ(data.chunkChild.size(), 1u);
    // House never writes the same cell twice, so the number of records equals the number of filled
    // cells.
    EXPECT_EQ(data.chunkChild[0].xyzi.voxels.count, int(House().voxels.size()));

    try {
        VoxFileImport::LoadInto(dir + "/none.vox", data);
        FAIL() << "a missing file must throw";
    } catch (const std::system_error& e) {
        // A path that cannot be read gives a system_error, kept apart from the VoxFormatException
        // for bad content, so callers can tell the two.
        EXPECT_EQ(e.code(), std::errc::no_such_file_or_directory);
    }
    EXPECT_THROW(VoxFileImport::LoadInto(dir, data), std::system_error) << "a folder is not a file";
    // The house read above is still there after both failures.
    EXPECT_EQ(data.chunkChild.size(), 1u) << "a failed read leaves the target as it was";
}

// One broken file and the error it must give. The name only labels failures of the test.
struct Malformed {
    const char* name;
    Bytes bytes;
    const char* message;  // a part of the error's text
};

// Writes a voxel chunk whose sizes and count are whatever the caller claims, where XyziChunk
// derives them from the voxels. This lets a single field lie.
Bytes Xyzi(int32_t content, int32_t children, int32_t count, const Bytes& records = {}) {
    Bytes b;
    PutId(b, "XYZI");
    PutInt(b, content);
    PutInt(b, children);
    PutInt(b, count);
    return b + records;
}
// The content size written and the number of bytes that follow are separate, so a palette can be
// the wrong length or be cut short.
Bytes Rgba(int32_t content, size_t bytes) {
    Bytes b;
    PutId(b, "RGBA");
    PutInt(b, content);
    PutInt(b, 0);
    b.resize(b.size() + bytes, 0x7f);
    return b;
}
// Overwrites four bytes in a copy of the file, so the caller's bytes stay good. It does not grow
// the copy: at + 4 must not exceed its size.
Bytes SetInt(Bytes b, size_t at, int32_t v) {
    Bytes i;
    PutInt(i, v);
    std::copy(i.begin(), i.end(), b.begin() + long(at));
    return b;
}

std::vector<Malformed> MalformedFiles() {
    // A size chunk of 24 bytes and a voxel chunk of 20, so 44 in all. The cases below replace, cut
    // or extend these pieces.
    const Bytes one = ModelChunks({4, 4, 4, {{1, 1, 1, 1}}});
    // Offsets used below: magic at 0, version at 4, main id at 8, its content size at 12, its
    // children size at 16, first child at 20.
    const Bytes good = File(one);
    Bytes mainAsChild;
    PutId(mainAsChild, "MAIN");
    // Some cases depend on the order of the reader's checks. A count of -1 also disagrees with its
    // content size, yet must be reported as a failed voxel read. The overflowing count has content
    // size 8, which agrees with the wrapped 4 + 4, so only a check without the wrap refuses it.
    // One model of 256 x 256 x 256 is exactly 16777216 cells, so two are needed to pass that
    // limit.
    return {
        {"empty file", {}, "Failed to read"},
        {"header cut in the magic", Bytes(good.begin(), good.begin() + 3), "Failed to read"},
        {"header cut in the version", Bytes(good.begin(), good.begin() + 6), "Failed to read"},
        {"main chunk cut", Bytes(good.begin(), good.begin() + 14), "Failed to read"},
        {"wrong magic", File(one, 150, "VOXX"), "Bad Token: token is not VOX."},
        {"wrong version", File(one, 200),
         "The version of file isn't 150 that version of vox, tihs version of file is 200."},
        {"no main chunk", SetInt(good, 8, 0x4e49414c), "Bad Token: token is not MAIN."},
        {"main chunk with content", SetInt(good, 12, 5), "Bad Token: chunk content is 5, it should be 0."},
        {"main children past the end", SetInt(good, 16, int32_t(one.size() + 10)), "main chunk children are"},
        {"main children shorter than the file", SetInt(good, 16, 8), "main chunk children are"},
        {"main children negative", SetInt(good, 16, -1), "main chunk children are"},
        {"pack with a wrong id", File(Chunk("PACX", {1, 0, 0, 0}) + one), "Bad Token: token is not PACK"},
        {"pack content lying", File(Chunk("PACK", {1, 0, 0, 0, 0, 0, 0, 0}) + one),
         "Bad Token: chunk content is 8, it should be 4."},
        {"pack of zero models", File(PackChunk(0) + one), "Bad Token: model nums must be greater than zero."},
        {"pack of negative models", File(PackChunk(-3) + one),
         "Bad Token: model nums must be greater than zero."},
        {"pack of more models than bytes", File(PackChunk(1000000000) + one), "model nums is 1000000000"},
        {"pack of two models holding one", File(PackChunk(2) + one), "model nums is 2"},
        {"size with a wrong id", File(Chunk("SIZF", Bytes(12, 1)) + XyziChunk({})),
         "Bad Token: token is not SIZE"},
        {"size content lying", File(Chunk("SIZE", Bytes(13, 1)) + XyziChunk({})),
         "Bad Token: chunk content is 13, it should be 12."},
        {"size cut", File(Bytes(one.begin(), one.begin() + 20)), "Failed to read"},
        {"size zero", File(ModelChunks({0, 4, 4, {}})), "model size is 0 x 4 x 4"},
        {"size negative", File(ModelChunks({4, -1, 4, {}})), "model size is 4 x -1 x 4"},
        {"size past the byte coordinates", File(ModelChunks({4, 4, 257, {}})), "model size is 4 x 4 x 257"},
        {"size huge", File(ModelChunks({2147483647, 2147483647, 2147483647, {}})),
         "model size is 2147483647"},
        {"models together too large",
         File(PackChunk(2) + ModelChunks({256, 256, 256, {}}) + ModelChunks({256, 256, 256, {}})),
         "more than 16777216 cells"},
        {"xyzi with a wrong id", File(SizeChunk(4, 4, 4) + Chunk("XYZJ", {0, 0, 0, 0})),
         "Bad Token: token is not XYZI"},
        {"xyzi with children", File(SizeChunk(4, 4, 4) + Xyzi(4, 3, 0)),
         "Bad Token: chunk nums is 3,i t should be 0."},
        {"xyzi content lying", File(SizeChunk(4, 4, 4) + Xyzi(20, 0, 1, {1, 1, 1, 1})),
         "Bad Token: chunk content is 20, it should be 8."},
        {"voxel count negative", File(SizeChunk(4, 4, 4) + Xyzi(4, 0, -1)), "Failed to read voxels"},
        {"voxel count past the bytes", File(SizeChunk(4, 4, 4) + Xyzi(12, 0, 2, {1, 1, 1, 1})),
         "Failed to read voxels"},
        // 4 * 0x40000001 wraps to 4 in 32 bits.
        {"voxel count overflowing", File(SizeChunk(4, 4, 4) + Xyzi(8, 0, 0x40000001, {1, 1, 1, 1})),
         "Failed to read voxels"},
        {"voxel beyond x", File(ModelChunks({4, 5, 6, {{4, 0, 0, 1}}})), "voxel (4, 0, 0) is outside"},
        {"voxel beyond y", File(ModelChunks({4, 5, 6, {{0, 5, 0, 1}}})), "voxel (0, 5, 0) is outside"},
        {"voxel beyond z", File(ModelChunks({4, 5, 6, {{0, 0, 255, 1}}})), "voxel (0, 0, 255) is outside"},
        {"another chunk after the models", File(one + Chunk("nTRN", Bytes(8, 0))),
         "Bad Token: token is not RGBA"},
        {"a second main chunk", File(one + mainAsChild + Bytes(8, 0)), "Bad Token: token is not RGBA"},
        {"short palette", File(one + Rgba(512, 512)), "Bad Token: chunk content is 512, it should be 1024."},
        {"empty palette", File(one + Rgba(0, 0)), "Bad Token: chunk content is 0, it should be 1024."},
        {"palette cut", File(one + Rgba(1024, 100)), "Failed to read"},
        {"palette chunk id cut", File(one + Bytes{'R', 'G'}), "Failed to read"},
    };
}

TEST(VoxFileImport, MalformedFilesThrowWithTheirReason) {
    for (const Malformed& c : MalformedFiles()) {
        VoxFileData data;
        // A version no file here carries, so any early write to the target shows.
        data.hdr.version = 7;
        try {
            VoxFileImport::LoadFromBytes(c.bytes, data);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.name << ": read without an error";
        } catch (const vg::VoxFormatException& e) {
            // Only a part of the text is compared, since some messages go on with numbers taken
            // from the file.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.name << ": " << e.what() << "\nwanted: " << c.message;
        }
        EXPECT_EQ(data.hdr.version, 7) << c.name << ": the target must stay as it was";
    }
}

// Cut at every length, with the main chunk's size told the truth so the reader gets deep into
// the chunks before the bytes end.
TEST(VoxFileImport, AFileCutAnywhereFailsWithAFormatError) {
    const Bytes full =
        Write({{3, 3, 3, {{0, 1, 2, 1}, {2, 2, 2, 9}}}, {2, 2, 2, {{1, 1, 1, 3}}}}, true, CountingPalette());
    // Stops before the full length, so the whole file is not among the inputs.
    for (size_t n = 0; n < full.size(); ++n) {
        Bytes cut(full.begin(), full.begin() + long(n));
        // The children size occupies bytes 16 to 19, so it can only be set once 20 bytes are
        // there; shorter cuts end inside the headers.
        if (n >= 20) cut = SetInt(cut, 16, int32_t(n - 20));
        VoxFileData data;
        try {
            // The 1036 below is the palette chunk: 12 bytes of header and 256 colours of 4 bytes.
            VoxFileImport::LoadFromBytes(cut, data);
            // Only a cut right after the models is a whole file: the palette is optional.
            EXPECT_EQ(n, full.size() - 1036) << "read a file cut at " << n;
        } catch (const vg::VoxFormatException&) {
        }
    }
}

}  // namespace
