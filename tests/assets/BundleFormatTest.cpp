/*
 * Checks the binary bundle format from both sides: BundleWriter output is read back, and
 * hand-built or damaged bytes are fed to the reader. Damage is applied to a fresh copy of one good
 * sample, and the error text must name the reason, so a refusal for the wrong cause also fails.
 * Bundles with valid checksums but odd entry positions are assembled byte by byte, since the
 * placement rules have to be tested apart from the checksums. The last tests cover the path and
 * file name rules and the choice of asset kind by extension.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "AssetTestSupport.h"
#include "assets/PathSafety.h"
#include "assets/bundle/BundleFormat.h"
#include "assets/bundle/BundleReader.h"
#include "assets/bundle/Crc32.h"

using assettest::EntryText;
using vg::AssetKind;

namespace {

std::vector<std::uint8_t> SampleBundle() {
    return assettest::PackBytes({{"maps/Forest.json", AssetKind::Configuration, "{\"$type\": \"X\"}"},
                                 {"world.bytes", AssetKind::RawBytes, std::string("\x00\x01\x02", 3)},
                                 {"PlayerScene.scene", AssetKind::SceneReference, "BrimvalePlayer"}});
}

// Overwrites four bytes in place, lowest byte first: 99 at position 8 becomes 63 00 00 00 in hex.
// The buffer must already reach at + 4.
void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Writes the lowest byte first and takes the field width from T, so callers name the type
// explicitly; a deduced type could change the width and shift every later field.
template <class T>
void Append(std::vector<std::uint8_t>& out, T v) {
    for (std::size_t i = 0; i < sizeof(T); ++i)
        out.push_back(static_cast<std::uint8_t>(std::uint64_t(v) >> (8 * i)));
}

// The offset counts from the start of the payload, not from the start of the file.
struct RawEntry {
    std::string path;
    std::uint64_t offset, size;
};

// A bundle with a valid header, table checksum and entry checksums whose entries may lie
// anywhere in the payload: only the placement rules can refuse it.
std::vector<std::uint8_t> RawBundle(const std::vector<RawEntry>& entries,
                                    const std::vector<std::uint8_t>& payload) {
    // One record is a 2 byte path length, the path, 1 byte of kind, 8 of offset, 8 of size and 4
    // of checksum: 23 bytes plus the path, so 24 for "a".
    std::vector<std::uint8_t> table;
    for (const auto& e : entries) {
        Append<std::uint16_t>(table, std::uint16_t(e.path.size()));
        table.insert(table.end(), e.path.begin(), e.path.end());
        Append<std::uint8_t>(table, std::uint8_t(AssetKind::RawBytes));
        Append<std::uint64_t>(table, e.offset);
        Append<std::uint64_t>(table, e.size);
        // The entry must lie inside the payload, because subspan does not check its range.
        // Overlapping entries still get correct checksums this way.
        Append<std::uint32_t>(table, vg::Crc32(std::span(payload).subspan(e.offset, e.size)));
    }
    // The header has a fixed order: magic in bytes 0 to 7, version at 8, entry count at 12, table
    // size at 16, table checksum at 20 and payload size at 24, which makes 32 bytes before the
    // table. The damage cases that write at 8 and 16 depend on these positions.
    std::vector<std::uint8_t> out(std::begin(vg::bundle_format::kMagic), std::end(vg::bundle_format::kMagic));
    Append<std::uint32_t>(out, vg::bundle_format::kVersion);
    Append<std::uint32_t>(out, std::uint32_t(entries.size()));
    Append<std::uint32_t>(out, std::uint32_t(table.size()));
    Append<std::uint32_t>(out, vg::Crc32(table));
    Append<std::uint64_t>(out, payload.size());
    out.insert(out.end(), table.begin(), table.end());
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

}  // namespace

TEST(BundleFormat, RoundTripKeepsPathsKindsAndPayloads) {
    vg::BundleContents contents;
    std::string error;
    ASSERT_TRUE(vg::BundleReader::Read(SampleBundle(), contents, error)) << error;
    ASSERT_EQ(contents.entries.size(), 3u);
    // Entries are read by index, so the test also requires that the reader keeps the order in
    // which they were added.
    EXPECT_EQ(contents.entries[0].path, "maps/Forest.json");
    EXPECT_EQ(contents.entries[0].kind, AssetKind::Configuration);
    EXPECT_EQ(contents.entries[1].kind, AssetKind::RawBytes);
    EXPECT_EQ(contents.entries[2].kind, AssetKind::SceneReference);

    std::string error2;
    auto bundle = vg::AssetBundle::LoadFromMemory(SampleBundle(), "b", error2);
    ASSERT_TRUE(bundle);
    auto payload = bundle->Payload(*bundle->FindEntry("world.bytes"));
    EXPECT_EQ(std::vector<std::uint8_t>(payload.begin(), payload.end()),
              (std::vector<std::uint8_t>{0, 1, 2}));
    // The checksum is computed again over the bytes handed out, which ties the payload slice to
    // its own table record.
    EXPECT_EQ(vg::Crc32(payload), contents.entries[1].crc);
}

TEST(BundleFormat, Crc32MatchesTheZlibCheckValue) {
    const char* text = "123456789";
    // Exactly nine bytes are passed, so the closing zero of the literal is not part of the
    // checksum.
    EXPECT_EQ(vg::Crc32(std::span(reinterpret_cast<const std::uint8_t*>(text), 9)), 0xCBF43926u);
}

// Every damage is refused whole, with a reason naming what is wrong.
TEST(BundleFormat, DamagedFilesAreRefusedWithTheirReason) {
    const auto good = SampleBundle();
    const std::size_t tableStart = vg::bundle_format::kHeaderSize;
    struct Case {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        const char* reason;
    };
    // The flip at tableStart + 3 skips the 2 byte path length and hits the second letter of
    // "maps/Forest.json", turning 'a' into '!'. The path stays well formed, so only the table
    // checksum can object. The huge table size is close to the 32 bit limit: adding the 32 header
    // bytes in 32 bits would wrap round to 16 and look small, so the length check must not
    // overflow.
    const std::vector<Case> cases = {
        {"empty", [](auto& b) { b.clear(); }, "shorter than"},
        {"truncated header", [](auto& b) { b.resize(10); }, "shorter than"},
        {"truncated payload", [](auto& b) { b.pop_back(); }, "truncated"},
        {"padded", [](auto& b) { b.push_back(0); }, "truncated or damaged"},
        {"bad magic", [](auto& b) { b[0] = 'X'; }, "bad magic"},
        {"newer version", [](auto& b) { PutU32(b, 8, 99); }, "unsupported bundle version 99"},
        {"table flipped", [tableStart](auto& b) { b[tableStart + 3] ^= 0x40; }, "table of contents fails"},
        {"payload flipped", [](auto& b) { b.back() ^= 0x01; }, "fails its checksum"},
        {"huge table size", [](auto& b) { PutU32(b, 16, 0xFFFFFFF0u); }, "truncated or damaged"},
    };
    for (const auto& c : cases) {
        // Each case damages its own copy, so no damage carries over into the next.
        auto bytes = good;
        c.damage(bytes);
        std::string error;
        auto bundle = vg::AssetBundle::LoadFromMemory(bytes, "sample", error);
        EXPECT_FALSE(bundle) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

// Each payload byte belongs to at most one entry, so loading checksums the payload once at most.
TEST(BundleFormat, EntriesMustBeInOrderAndNotOverlap) {
    const std::vector<std::uint8_t> payload(64, 7);
    struct Case {
        const char* name;
        std::vector<RawEntry> entries;
        const char* reason;  // null: accepted
    };
    // An entry may start no earlier than the previous one ended. With a at 0 to 17, b starting at
    // 16 is one byte too early, while the empty entry at 8 moves nothing. In the reversed case b
    // ends at 64 and a starts at 0, so it is refused with the same reason although the two share
    // no byte.
    const std::vector<Case> cases = {
        {"back to back", {{"a", 0, 16}, {"b", 16, 48}}, nullptr},
        {"with a gap and an empty entry", {{"a", 0, 8}, {"b", 8, 0}, {"c", 32, 32}}, nullptr},
        {"all over one payload", {{"a", 0, 64}, {"b", 0, 64}, {"c", 0, 64}}, "overlaps"},
        {"overlapping by one byte", {{"a", 0, 17}, {"b", 16, 48}}, "overlaps"},
        {"out of order", {{"b", 16, 48}, {"a", 0, 16}}, "overlaps"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto bundle = vg::AssetBundle::LoadFromMemory(RawBundle(c.entries, payload), "raw", error);
        if (!c.reason) {
            EXPECT_TRUE(bundle) << c.name << ": " << error;
        } else {
            EXPECT_FALSE(bundle) << c.name;
            EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
        }
    }
}

TEST(BundleFormat, PayloadDamageNamesTheEntry) {
    auto bytes = SampleBundle();
    bytes.back() ^= 0x01;  // inside the last payload, the scene reference
    std::string error;
    EXPECT_FALSE(vg::AssetBundle::LoadFromMemory(bytes, "sample", error));
    EXPECT_NE(error.find("PlayerScene.scene"), std::string::npos) << error;
}

TEST(BundleFormat, MissingFileIsRefusedWithItsPath) {
    assettest::TempFolder tmp;
    std::string error;
    EXPECT_FALSE(vg::AssetBundle::LoadFromFile(tmp / "nothing-here", "nothing-here", error));
    EXPECT_NE(error.find("nothing-here"), std::string::npos);
    EXPECT_NE(error.find("missing"), std::string::npos);
}

TEST(BundleFormat, WriterRefusesUnsafeAndRepeatedPaths) {
    vg::BundleWriter writer;
    EXPECT_TRUE(writer.AddText("a/b.json", AssetKind::Configuration, "{}"));
    // The same path a second time is refused even with equal content. Refused entries must leave
    // no trace, so the count at the end is still 1.
    EXPECT_FALSE(writer.AddText("a/b.json", AssetKind::Configuration, "{}"));
    for (const char* bad : {"", "/abs.json", "../up.json", "a/../b", "a\\b", "a//b", "./a"})
        EXPECT_FALSE(writer.AddText(bad, AssetKind::RawBytes, "x")) << bad;
    EXPECT_EQ(writer.Count(), 1u);
}

TEST(PathSafety, NamesCannotLeaveTheirFolder) {
    struct Case {
        const char* name;
        bool safe;
    };
    // A file name is a single path part, so either kind of slash is refused, and so are dot names,
    // a colon and a control character. Dots and dashes inside a name are fine.
    for (const Case& c : std::vector<Case>{{"theme-0-common", true},
                                           {"theme-0-common_v3", true},
                                           {"Forest.asset", true},
                                           {"", false},
                                           {".", false},
                                           {"..", false},
                                           {"../secrets", false},
                                           {"/etc/passwd", false},
                                           {"a/b", false},
                                           {"a\\b", false},
                                           {"C:evil", false},
                                           {"new\nline", false}})
        EXPECT_EQ(vg::PathSafety::IsSafeFileName(c.name), c.safe) << c.name;
    // Relative paths may contain folders, but no part may climb upwards and the path must end in a
    // name, not a slash.
    EXPECT_TRUE(vg::PathSafety::IsSafeRelativePath("maps/forest.asset"));
    EXPECT_FALSE(vg::PathSafety::IsSafeRelativePath("maps/../../x"));
    EXPECT_FALSE(vg::PathSafety::IsSafeRelativePath("maps/"));
}

TEST(AssetKind, PackerKindsFollowTheExtension) {
    using vg::AssetKindForFileName;
    // The extension is compared without regard to case and the folder part is ignored. An unknown
    // extension gives no kind at all, not raw bytes as a fallback.
    EXPECT_EQ(AssetKindForFileName("a/Forest.JSON"), AssetKind::Configuration);
    EXPECT_EQ(AssetKindForFileName("atlas.png"), AssetKind::Texture);
    EXPECT_EQ(AssetKindForFileName("music.ogg"), AssetKind::AudioClip);
    EXPECT_EQ(AssetKindForFileName("tree.vox"), AssetKind::Model);
    EXPECT_EQ(AssetKindForFileName("Player.scene"), AssetKind::SceneReference);
    EXPECT_EQ(AssetKindForFileName("world.bytes"), AssetKind::RawBytes);
    EXPECT_EQ(AssetKindForFileName("notes.docx"), std::nullopt);
}
