/*
 * Packs small source folders from a temporary directory and checks the outcome: a loadable bundle
 * for a good folder, an error text and no output file for a bad one. A test first writes its files
 * through the fixture, then calls Pack with the bundle name the manifest has to carry. The good
 * case reads the result back through AssetBundle, so packer and reader are checked against each
 * other.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "AssetTestSupport.h"
#include "tools/bundle_packer/BundlePacker.h"

namespace {

class BundlePackerTest : public ::testing::Test {
public:
    // Parent folders are created first, so a nested name such as "maps/Forest.json" works before
    // the source folder exists. A failed ASSERT_TRUE leaves this helper and marks the test failed,
    // but the calling test carries on.
    void Write(const std::string& rel, const std::string& text) {
        const std::filesystem::path path = std::filesystem::path(source) / rel;
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(engine::FileUtil::WriteTextAtomic(path.string(), text));
    }
    void WriteManifest() {
        Write("theme-test.manifest.json",
              R"({"$type": "AssetBundleInformation", "assetBundleName": "theme-test"})");
    }

    assettest::TempFolder tmp;
    // Must stay below tmp: members are initialised in declaration order, and both paths are built
    // from it.
    std::string source = tmp / "theme-test";
    std::string output = tmp / "out/EmbeddedAssetBundles/Embedded/theme-test";
};

}  // namespace

TEST_F(BundlePackerTest, PacksEveryFileUnderItsRelativePathAndKind) {
    WriteManifest();
    Write("maps/Forest.json", R"({"$type": "MapData"})");
    Write("worlds/forest.bytes", "raw");
    Write("scenes/Player.scene", "BrimvalePlayer");
    // This text would be refused as a malformed .json asset if it were read, so a successful Pack
    // shows that the hidden folder is passed over.
    Write(".hidden/skip.json", "not json at all");
    std::string error;
    ASSERT_TRUE(vg::BundlePacker::Pack(source, "theme-test", output, error)) << error;

    auto bundle = vg::AssetBundle::LoadFromFile(output, "theme-test", error);
    ASSERT_TRUE(bundle) << error;
    // The comparison includes order: names come back sorted by relative path, with the manifest
    // listed like any other asset.
    EXPECT_EQ(bundle->GetAllAssetNames(),
              (std::vector<std::string>{"maps/Forest.json", "scenes/Player.scene", "theme-test.manifest.json",
                                        "worlds/forest.bytes"}));
    EXPECT_EQ(bundle->FindEntry("Player.scene")->kind, vg::AssetKind::SceneReference);
    EXPECT_EQ(bundle->FindEntry("forest.bytes")->kind, vg::AssetKind::RawBytes);
}

TEST_F(BundlePackerTest, RefusesBadSourcesWithPathAndReasonAndWritesNothing) {
    struct Case {
        const char* name;
        std::function<void(BundlePackerTest&)> prepare;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"no manifest", [](BundlePackerTest& t) { t.Write("a.json", R"({"$type": "X"})"); }, "manifest"},
        {"malformed json",
         [](BundlePackerTest& t) {
             t.WriteManifest();
             t.Write("maps/Broken.json", "{\"$type\": ");
         },
         "maps/Broken.json: malformed configuration asset"},
        {"untyped json",
         [](BundlePackerTest& t) {
             t.WriteManifest();
             t.Write("Plain.json", "{}");
         },
         "Plain.json: malformed configuration asset"},
        {"unknown kind",
         [](BundlePackerTest& t) {
             t.WriteManifest();
             t.Write("notes.docx", "x");
         },
         "notes.docx: unknown asset kind"},
        {"manifest for another bundle",
         [](BundlePackerTest& t) {
             t.Write("theme-test.manifest.json",
                     R"({"$type": "AssetBundleInformation", "assetBundleName": "other"})");
         },
         "must be an AssetBundleInformation"},
    };
    for (const auto& c : cases) {
        // Clears the files of the previous case, which could otherwise cause the refusal instead.
        // On a folder that does not exist remove_all does nothing, so the first round works too.
        std::filesystem::remove_all(source);
        c.prepare(*this);
        std::string error;
        EXPECT_FALSE(vg::BundlePacker::Pack(source, "theme-test", output, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
        EXPECT_FALSE(engine::FileUtil::Exists(output)) << c.name;
    }
    std::string error;
    EXPECT_FALSE(vg::BundlePacker::Pack(tmp / "missing", "theme-test", output, error));
    EXPECT_FALSE(vg::BundlePacker::Pack(source, "../theme-test", output, error));
}
