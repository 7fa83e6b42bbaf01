// The resources folder of the embedded data: look-ups by path, shared assets and copies,
// unsafe paths, and the release of what nobody holds.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AssetTestSupport.h"
#include "assets/BuiltInResources.h"
#include "assets/ResourceFolderAsset.h"
#include "assets/ResourceLoader.h"
#include "engine/core/UnusedAssets.h"
#include "engine/render/ImageWriter.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/DataFolders.h"

using vg::BuiltInResources;

namespace {

// Builds a small resources folder in a scratch data folder for each test: one picture, one good
// material, one malformed material and one file outside the folder.
class BuiltInResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Loaded assets are shared across the process, so they are dropped before the data folder
        // changes; a cached one could otherwise answer for a file of this test. The new data path
        // must be set before FolderPath is asked, because the resources folder is derived from it.
        BuiltInResources::UnloadAll();
        engine::DataFolders::SetEmbeddedDataPath(folder.Path());
        const auto resources = std::filesystem::path(BuiltInResources::FolderPath());
        std::filesystem::create_directories(resources / "Pictures");
        std::filesystem::create_directories(resources / "Materials");
        // The uneven size of 4 by 2 lets a test recognise this picture by its width.
        ASSERT_TRUE(engine::ImageWriter::WritePng((resources / "Pictures" / "Logo.png").string(),
                                                  engine::Texture2D(4, 2)));
        std::ofstream((resources / "Materials" / "Sky.json").string())
            << R"({"$type": "Material", "shader": "Unlit/Color"})";
        // The closing brace is left out, so the file exists but cannot be parsed.
        std::ofstream((resources / "Materials" / "Broken.json").string()) << R"({"$type": "Material")";
        // Outside the resources folder: never reachable.
        std::ofstream(folder / "Secret.json") << R"({"$type": "Material", "shader": "Unlit/Color"})";
    }
    void TearDown() override {
        BuiltInResources::UnloadAll();
        engine::DataFolders::ResetToDefaults();
    }
    assettest::TempFolder folder;
};

}  // namespace

TEST_F(BuiltInResourcesTest, APathFindsTheAssetWithOrWithoutItsExtensionShared) {
    auto logo = BuiltInResources::Load<engine::Texture2D>("Pictures/Logo");
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->Width(), 4);
    // Compares pointers, not contents: both spellings must lead to the same cached object, not to
    // two loads of one file.
    EXPECT_EQ(BuiltInResources::Load<engine::Texture2D>("Pictures/Logo.png"), logo);
    // Parses the reference from JSON as stored data would give it, then resolves its path to the
    // same shared object.
    auto reference = nlohmann::json::parse(R"({"path": "Pictures/Logo"})").get<vg::ResourceFolderAsset>();
    EXPECT_EQ(reference.GetAsset<engine::Texture2D>(), logo) << "the reference gives the asset itself";
    auto sky = BuiltInResources::Load<engine::Material>("Materials/Sky");
    ASSERT_TRUE(sky);
    EXPECT_EQ(sky->shader, "Unlit/Color");
}

TEST_F(BuiltInResourcesTest, TheLoaderGivesACopyOfItsOwn) {
    auto copy = vg::ResourceLoader::Load<engine::Material>("Materials/Sky");
    ASSERT_TRUE(copy);
    auto shared = BuiltInResources::Load<engine::Material>("Materials/Sky");
    ASSERT_TRUE(shared);
    // Again a comparison of pointers. The change made below would show up in the shared material
    // if the loader had returned it directly.
    EXPECT_NE(copy, shared);
    copy->shader = "Chunk/Opaque";
    EXPECT_EQ(shared->shader, "Unlit/Color") << "changing the copy leaves the shared asset alone";
    EXPECT_FALSE(vg::ResourceLoader::Load<engine::Material>("Materials/Missing"));
}

TEST_F(BuiltInResourcesTest, UnsafeMissingMalformedOrOtherKindPathsGiveNothingAndLog) {
    for (const char* path : {"../Secret.json", "../Secret", "/etc/passwd", "", "Materials/../../Secret",
                             "Materials/Missing", "Materials/Broken", "Pictures/Logo.json"}) {
        // A new capture for each path, so the message of one failure cannot satisfy the check of
        // the next.
        assettest::LogCapture log;
        EXPECT_FALSE(BuiltInResources::Load<engine::Material>(path)) << path;
        EXPECT_TRUE(log.Has("[Resources]")) << path;
    }
    // A picture is no material, whatever its name.
    EXPECT_FALSE(BuiltInResources::Load<engine::Material>("Pictures/Logo"));
}

TEST_F(BuiltInResourcesTest, TheMemoryCleanUpReleasesOnlyWhatNobodyHolds) {
    auto held = BuiltInResources::Load<engine::Texture2D>("Pictures/Logo");
    // Only a weak pointer is kept, and the returned strong one ends with this statement, so from
    // here the cache alone holds the material. The picture has a second owner in `held`.
    std::weak_ptr<engine::Material> dropped = BuiltInResources::Load<engine::Material>("Materials/Sky");
    ASSERT_TRUE(held);
    EXPECT_GE(engine::UnusedAssets::Unload(), 1u);
    EXPECT_TRUE(dropped.expired());
    // Equality with the held pointer shows the picture was not released and loaded a second time.
    // The material below has expired, so it has to be read from its file again.
    EXPECT_EQ(BuiltInResources::Load<engine::Texture2D>("Pictures/Logo"), held)
        << "a held asset stays shared";
    auto again = BuiltInResources::Load<engine::Material>("Materials/Sky");
    ASSERT_TRUE(again) << "a released asset is read again";
    EXPECT_EQ(again->shader, "Unlit/Color");
}
