/*
 * Tests saving and loading worlds against real files: exact bytes, replacement through a temporary
 * file, refusal of malformed data, and the rules for ids and paths. A save is twelve bytes of
 * sizes followed by a kind byte and a light byte per cell, x running fastest. Most load tests
 * write such bytes to the save path and go through LoadSync, which turns the asynchronous load
 * into a plain true or false; embedded data is handed to the World constructor instead.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "WorldTestSupport.h"
#include "engine/core/Log.h"
#include "world/WorldExceptions.h"
#include "world/WorldSaveFileController.h"

namespace worldtest {
namespace {

namespace fs = std::filesystem;
using vg::WorldSaveFileController;

// Writes three little-endian 32-bit sizes, then payload bytes of fill. The payload length is given
// apart from the sizes so that a test can make them disagree. Negative sizes go through uint32_t:
// -8 becomes F8 FF FF FF.
std::vector<uint8_t> FileBytes(int32_t x, int32_t y, int32_t z, size_t payload, uint8_t fill = 7) {
    std::vector<uint8_t> out(12 + payload, fill);
    for (int i = 0; i < 4; ++i) {
        out[size_t(i)] = uint8_t(uint32_t(x) >> (8 * i));
        out[size_t(4 + i)] = uint8_t(uint32_t(y) >> (8 * i));
        out[size_t(8 + i)] = uint8_t(uint32_t(z) >> (8 * i));
    }
    return out;
}

// Creates the parent folders first, since ofstream does not. Opening cuts off any longer earlier
// content, and the unnamed stream closes at the end of its statement, so a load right after sees
// the whole file.
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Reads raw characters, so bytes that look like white space are kept. A file that cannot be opened
// gives an empty vector.
std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class WorldFiles : public WorldFixture {
protected:
    // Deterministic content over every cell.
    void Paint() {
        // Light stays within 51..255. Cell (1, 2, 3) gets kind 7 + 6 + 3 = 16 and light 51 + (1 +
        // 10 + 33) = 95.
        for (int z = 0; z < world->WorldVisibleSizeZ(); ++z)
            for (int y = 0; y < world->WorldVisibleSizeY(); ++y)
                for (int x = 0; x < world->WorldVisibleSizeX(); ++x)
                    world->WriteRaw(world->CellIndex(x, y, z), uint8_t((x * 7 + y * 3 + z) % 256),
                                    uint8_t(51 + (x + y * 5 + z * 11) % 205));
    }
    // A callback that never came leaves -1 and so also counts as a failed load.
    bool LoadSync() {
        std::atomic<int> result{-1};
        world->LoadAsync([&](bool ok) { result = ok ? 1 : 0; });
        world->WaitForLoad();
        return result.load() == 1;
    }
    std::string SavePath() const { return WorldSaveFileController::FullFilePath(world->Id(), false, true); }
};

TEST_F(WorldFiles, SaveAndLoadRoundTripWithExactFileSize) {
    MakeWorld({3, 2, 2});
    Paint();
    const auto before = world->ToByteArray();
    world->SaveSync();
    // 3x2x2 chunks of 8 cells a side are 24x16x16 = 6144 cells, so the file has 12 + 12288 = 12300
    // bytes.
    EXPECT_EQ(fs::file_size(SavePath()), 12u + 2u * 24 * 16 * 16);
    world->Fill(BlockType::Air, 255);
    ASSERT_TRUE(LoadSync());
    EXPECT_EQ(world->ToByteArray(), before);
    EXPECT_EQ(SavePath(), engine::DataFolders::PersistentDataPath() + "/Games/VoxelGame/test.dat");
}

TEST_F(WorldFiles, UnnamedKindsAreKeptAsTheyAre) {
    MakeWorld({1, 1, 1});
    world->Get(1, 1, 1).SetType(BlockType(200));
    world->SaveSync();
    world->Fill(BlockType::Air, 255);
    ASSERT_TRUE(LoadSync());
    // The byte has to come back as 200, not mapped to some named kind.
    EXPECT_EQ(uint8_t(world->Get(1, 1, 1).Type()), 200);
}

TEST_F(WorldFiles, SavingTwiceLeavesOneFileAndNoTemporary) {
    MakeWorld({1, 1, 1});
    world->SaveSync();
    world->SaveSync();
    auto dir = World::DirectoryPath();
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"test.dat"});
}

TEST_F(WorldFiles, ACrashBetweenWriteAndRenameKeepsTheOldFile) {
    MakeWorld({1, 1, 1});
    world->Get(0, 0, 0).SetType(BlockType::Block_001);
    world->SaveSync();
    const auto oldBytes = world->ToByteArray();
    world->Get(0, 0, 0).SetType(BlockType::Glass_015);
    // Throwing here stops the save after the temporary file is written and before it takes the old
    // file's place. The hook is static, so it is reset below or every later save would throw too.
    WorldSaveFileController::BeforeRenameHook() = [] { throw std::runtime_error("power lost"); };
    EXPECT_THROW(world->SaveSync(), std::runtime_error);
    WorldSaveFileController::BeforeRenameHook() = nullptr;
    // The whole new file waits beside the untouched old one.
    EXPECT_EQ(fs::file_size(WorldSaveFileController::FullTempFilePath("test", false)), 12u + 2u * 512);
    ASSERT_TRUE(LoadSync());
    EXPECT_EQ(world->ToByteArray(), oldBytes);
    // The next save truncates the stale temporary file and replaces the old file.
    world->Get(0, 0, 0).SetType(BlockType::Glass_015);
    world->SaveSync();
    EXPECT_FALSE(fs::exists(WorldSaveFileController::FullTempFilePath("test", false)));
    world->Fill(BlockType::Air, 255);
    ASSERT_TRUE(LoadSync());
    EXPECT_EQ(world->Get(0, 0, 0).Type(), BlockType::Glass_015);
}

TEST_F(WorldFiles, AFailedWriteLeavesTheOldFile) {
    MakeWorld({1, 1, 1});
    world->SaveSync();
    // A folder where the temporary file should go makes the write fail.
    fs::create_directories(WorldSaveFileController::FullTempFilePath("test", false));
    EXPECT_THROW(world->SaveSync(), vg::WorldSaveException);
    EXPECT_EQ(fs::file_size(SavePath()), 12u + 2u * 512);
}

TEST_F(WorldFiles, MissingFileReportsFalse) {
    // Nothing is saved under this id, so the load finds no file.
    MakeWorld({1, 1, 1}, 255, "never-saved");
    EXPECT_FALSE(LoadSync());
}

struct BadFile {
    const char* name;
    std::vector<uint8_t> bytes;
};

TEST_F(WorldFiles, EveryBadFileIsRefusedAndLeavesTheBufferAlone) {
    const size_t full = 2 * 8 * 8 * 8;
    // One cell past the x limit of 192, which is 24 chunks of 8. Only the header is built; a
    // matching payload would take 4743168 bytes.
    std::vector<uint8_t> huge = FileBytes(193, 64, 192, 0);
    // Most entries break a single rule. The 16x8x8 file has a full payload, so only the one-chunk
    // world refuses it. INT32_MAX cubed is near 2^93 and does not fit in 64 bits. The 4x4x4 file
    // needs 128 bytes of blocks and has 127.
    const BadFile cases[] = {
        {"empty", {}},
        {"shorter than the sizes", {1, 2, 3, 4, 5}},
        {"zero size", FileBytes(0, 8, 8, 0)},
        {"negative size", FileBytes(-8, 8, 8, full)},
        {"x beyond 192", huge},
        {"y beyond 64", FileBytes(8, 65, 8, full)},
        {"product overflows", FileBytes(INT32_MAX, INT32_MAX, INT32_MAX, full)},
        {"larger than the world's chunks", FileBytes(16, 8, 8, 2 * 16 * 8 * 8)},
        {"truncated blocks", FileBytes(8, 8, 8, full - 1)},
        {"truncated smaller world", FileBytes(4, 4, 4, 2 * 64 - 1)},
    };
    MakeWorld({1, 1, 1}, 200);
    world->Get(4, 4, 4).SetType(BlockType::Block_001);
    // Reference for every case: a refused file must change neither the cells nor the visible
    // sizes.
    const auto before = world->ToByteArray();
    for (auto& c : cases) {
        WriteFile(SavePath(), c.bytes);
        EXPECT_FALSE(LoadSync()) << c.name;
        EXPECT_EQ(world->ToByteArray(), before) << c.name;
        EXPECT_EQ(world->WorldVisibleSizeX(), 8) << c.name;
        // The same bytes go through the stream loader, which throws where the asynchronous load
        // reports false.
        std::string data(c.bytes.begin(), c.bytes.end());
        std::istringstream in(data);
        EXPECT_THROW(world->LoadFromStream(in), vg::WorldLoadException) << c.name;
    }
    // The world must still be usable after all the refusals, so a good file is loaded last; its
    // fill byte 90 becomes the kind of every cell.
    WriteFile(SavePath(), FileBytes(8, 8, 8, full, 90));
    EXPECT_TRUE(LoadSync());
    EXPECT_EQ(uint8_t(world->Get(4, 4, 4).Type()), 90);
}

TEST_F(WorldFiles, AFileThatFitsTheChunksLoadsWithItsOwnSizes) {
    struct Case {
        const char* name;
        Vector3i size;
        size_t extra;
    };
    const Case cases[] = {
        {"the whole grid", {16, 8, 16}, 0},
        {"smaller in every direction", {8, 8, 8}, 0},
        {"sizes off the chunk edges", {5, 3, 11}, 0},
        {"bytes past the blocks", {8, 4, 8}, 5},
    };
    std::vector<std::string> warnings;
    const int hook =
        engine::Log::AddHook([&](const std::string& line, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Warning) warnings.push_back(line);
        });
    for (const Case& c : cases) {
        // A successful load changes the visible sizes, so each case starts from a new 16x8x16
        // world.
        MakeWorld({2, 1, 2});
        warnings.clear();
        const size_t cells = size_t(c.size.x) * c.size.y * c.size.z;
        auto bytes = FileBytes(c.size.x, c.size.y, c.size.z, 2 * cells + c.extra, 0);
        // Each cell its own kind and light so a wrong stride shows.
        for (size_t i = 0; i < cells; ++i) {
            // Kinds repeat after 200 cells and lights after 190, so a pair repeats only after
            // 3800. The largest case has 2048 cells, which makes every pair unique.
            bytes[12 + 2 * i] = uint8_t(i % 200);
            bytes[12 + 2 * i + 1] = uint8_t(60 + i % 190);
        }
        WriteFile(SavePath(), bytes);
        ASSERT_TRUE(LoadSync()) << c.name;
        EXPECT_EQ(world->WorldVisibleSizeX(), c.size.x) << c.name;
        EXPECT_EQ(world->WorldVisibleSizeY(), c.size.y) << c.name;
        EXPECT_EQ(world->WorldVisibleSizeZ(), c.size.z) << c.name;
        const int lx = c.size.x - 1, ly = c.size.y - 1, lz = c.size.z - 1;
        // Index of the far corner in the file's own strides. For 5x3x11 it is 4 + 5 * (2 + 3 * 10)
        // = 164, the last of 165 cells, with kind 164 and light 224.
        const size_t last = size_t(lx) + size_t(c.size.x) * (size_t(ly) + size_t(c.size.y) * size_t(lz));
        EXPECT_EQ(uint8_t(world->Get(lx, ly, lz).Type()), uint8_t(last % 200)) << c.name;
        EXPECT_EQ(world->Get(lx, ly, lz).Light(), uint8_t(60 + last % 190)) << c.name;
        EXPECT_EQ(uint8_t(world->Get(1, 0, 0).Type()), 1) << c.name;
        // The bound follows the loaded size, not the chunk grid: with x size 5, cell 5 lies inside
        // the first chunk and still reads as WorldBound.
        EXPECT_EQ(world->Get(c.size.x, 0, 0).Type(), BlockType::WorldBound) << c.name;
        bool warned = false;
        for (auto& w : warnings) warned |= w.find("World data longer than its size") != std::string::npos;
        EXPECT_EQ(warned, c.extra > 0) << c.name;
        // What loaded saves back as it came, without the extra bytes.
        world->SaveSync();
        // For 8x4x8 with 5 extra bytes, 529 bytes were read and 524 are written back.
        EXPECT_EQ(ReadAll(SavePath()), std::vector<uint8_t>(bytes.begin(), bytes.end() - long(c.extra)))
            << c.name;
    }
    engine::Log::RemoveHook(hook);
}

TEST_F(WorldFiles, AFileThatCannotBeReadFails) {
    MakeWorld({1, 1, 1});
    // A folder at the save path exists but cannot be read as a file.
    fs::create_directories(SavePath());
    EXPECT_FALSE(LoadSync());
    EXPECT_EQ(world->WorldVisibleSizeX(), 8);
}

TEST_F(WorldFiles, EmbeddedDataFollowsTheSameChecks) {
    // The refused data is in turn too short for the sizes, made for two chunks in a one-chunk
    // world, and null. Each assignment constructs the new world before the previous one is freed.
    world = std::make_unique<World>(
        "e", std::make_shared<std::vector<uint8_t>>(std::vector<uint8_t>{1, 2, 3, 4, 5}), Vector3i{1, 1, 1},
        255);
    EXPECT_FALSE(world->LoadEmbeddedWorld());
    world =
        std::make_unique<World>("e", std::make_shared<std::vector<uint8_t>>(FileBytes(16, 8, 8, 2 * 16 * 64)),
                                Vector3i{1, 1, 1}, 255);
    EXPECT_FALSE(world->LoadEmbeddedWorld());
    world = std::make_unique<World>("e", nullptr, Vector3i{1, 1, 1}, 255);
    EXPECT_FALSE(world->LoadEmbeddedWorld());
    auto good = FileBytes(8, 8, 8, 1024, 1);
    world =
        std::make_unique<World>("e", std::make_shared<std::vector<uint8_t>>(good), Vector3i{1, 1, 1}, 255);
    EXPECT_TRUE(world->LoadEmbeddedWorld());
    EXPECT_EQ(world->Get(7, 7, 7).Type(), BlockType::Block_001);
}

TEST_F(WorldFiles, IdsThatLeaveTheFolderAreRefused) {
    MakeWorld({1, 1, 1}, 255, "../escape");
    // The constructor accepts the id; it is refused when a path is needed. Saving throws, while
    // loading only reports false.
    EXPECT_THROW(world->SaveSync(), vg::WorldSaveException);
    EXPECT_FALSE(LoadSync());
    EXPECT_FALSE(WorldSaveFileController::IsSafeId(".hidden"));
    EXPECT_FALSE(WorldSaveFileController::IsSafeId("a/b"));
    EXPECT_TRUE(WorldSaveFileController::IsSafeId("world_01"));
}

TEST_F(WorldFiles, NamesAndDeletion) {
    EXPECT_EQ(WorldSaveFileController::FileName("w", true), "w.dat");
    EXPECT_EQ(WorldSaveFileController::FileName("w", false), "w.bytes");
    EXPECT_EQ(WorldSaveFileController::TempFileName("w"), "temp_w.dat");
    EXPECT_EQ(
        WorldSaveFileController::DirectoryPath(true),
        engine::DataFolders::PersistentDataPath() + "/TZGames/MiniGames/VoxelGame/Packs/Embedded/Data/");
    MakeWorld({1, 1, 1});
    world->SaveSync();
    ASSERT_TRUE(fs::exists(SavePath()));
    // Deletes by id alone, without going through the world; the second round below deletes through
    // the world itself.
    WorldSaveFileController::DeleteLocalSave("test");
    EXPECT_FALSE(fs::exists(SavePath()));
    world->SaveSync();
    world->Delete();
    EXPECT_FALSE(fs::exists(SavePath()));
}

}  // namespace
}  // namespace worldtest
