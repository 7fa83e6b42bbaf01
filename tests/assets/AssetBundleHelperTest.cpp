/*
 * Checks how downloaded bundle files are listed, chosen and deleted by the version in their names,
 * and how the host and version settings are read. The helper tests create tiny files in a
 * temporary folder, pass that folder with a name-to-version table, and then look at both the
 * result and what is left on disk.
 */
#include <gtest/gtest.h>

#include "AssetTestSupport.h"
#include "assets/manager/AssetBundleHelper.h"
#include "assets/manager/AssetBundleSetupResolverDevelopment.h"
#include "assets/manager/AssetBundleSetupResolverFactory.h"
#include "engine/core/Exception.h"

using vg::AssetBundleHelper;

namespace {

class AssetBundleHelperTest : public ::testing::Test {
protected:
    // The content is a placeholder, since the tests look at file names and whether files exist.
    void Touch(const std::string& name) { ASSERT_TRUE(engine::FileUtil::WriteTextAtomic(tmp / name, "x")); }
    std::string Folder() const { return tmp.Path() + "/"; }
    assettest::TempFolder tmp;
};

}  // namespace

TEST_F(AssetBundleHelperTest, VersionedFilesAreListedAndLegacyFilesDeleted) {
    for (const char* f : {"theme-0-common_v3", "theme-0-common_v5", "oldbundle", "theme-x_vabc", "no-version",
                          "theme-y_v7.download", "notes.txt"})
        Touch(f);
    // Of v3 and v5 the table keeps 5, and the non-numeric suffix in theme-x_vabc is listed as
    // version 0. The unfinished .download file stays on disk but is left out of the table.
    auto table = AssetBundleHelper::ProcessAvailableAssetBundlesFiles(Folder());
    // Listed in name order, the last versioned file of a name wins.
    EXPECT_EQ(table, (std::map<std::string, int>{{"theme-0-common", 5}, {"theme-x", 0}}));
    EXPECT_FALSE(engine::FileUtil::Exists(tmp / "oldbundle"));
    EXPECT_TRUE(engine::FileUtil::Exists(tmp / "no-version"));
    EXPECT_TRUE(engine::FileUtil::Exists(tmp / "theme-y_v7.download"));
}

TEST_F(AssetBundleHelperTest, AnOlderDownloadIsDeletedANewerOneLoaded) {
    Touch("theme-0-common_v3");
    // The table has version 3 and 4 is asked for, so the old file is deleted and no name is
    // returned.
    EXPECT_EQ(AssetBundleHelper::FindLatestDownloadedAssetBundle("theme-0-common", 4, {{"theme-0-common", 3}},
                                                                 Folder()),
              "");
    EXPECT_FALSE(engine::FileUtil::Exists(tmp / "theme-0-common_v3"));
    // No v5 file was created here, so the returned name is built from the table and not from a
    // look at the disk.
    EXPECT_EQ(AssetBundleHelper::FindLatestDownloadedAssetBundle("theme-0-common", 4, {{"theme-0-common", 5}},
                                                                 Folder()),
              "theme-0-common_v5");
    EXPECT_EQ(
        AssetBundleHelper::FindLatestDownloadedAssetBundle("windows", 1, {{"theme-0-common", 5}}, Folder()),
        "");
}

TEST_F(AssetBundleHelperTest, ATableNameCannotReachOutsideTheFolder) {
    Touch("keep_v1");
    const std::string sub = tmp / "sub";
    engine::FileUtil::CreateDirectories(sub);
    // Joined to the subfolder, this name would lead to keep_v1 one level up. Version 1 is older
    // than 9, so the deletion of old downloads would apply to it, yet the file must survive.
    EXPECT_EQ(AssetBundleHelper::FindLatestDownloadedAssetBundle("../keep", 9, {{"../keep", 1}}, sub + "/"),
              "");
    EXPECT_TRUE(engine::FileUtil::Exists(tmp / "keep_v1"));
}

TEST_F(AssetBundleHelperTest, ProductionBuildsReadTheEmbeddedVersion) {
    EXPECT_EQ(vg::AssetBundleSetupResolverFactory::CreateAssetBundleSetupResolver()->GetAssetBundleVersion(),
              "Embedded");
}

TEST_F(AssetBundleHelperTest, TheDevelopmentSetupIsReadOrConstructionFails) {
    ASSERT_TRUE(
        engine::FileUtil::WriteTextAtomic(tmp / "AssetBundleSetupConfiguration.json",
                                          R"({"host": "http://127.0.0.1:8000/", "version": "Dev3"})"));
    // The constructor reads the file, so a bad configuration shows up here and not at the first
    // getter call.
    vg::AssetBundleSetupResolverDevelopment resolver(tmp.Path());
    EXPECT_EQ(resolver.GetAssetBundleHost(), "http://127.0.0.1:8000/");
    EXPECT_EQ(resolver.GetAssetBundleVersion(), "Dev3");

    // In turn: a missing version, text that is not JSON, and a version containing path steps.
    for (const char* text : {R"({"host": "h"})", "not json", R"({"host": "h", "version": "../../x"})"}) {
        ASSERT_TRUE(engine::FileUtil::WriteTextAtomic(tmp / "AssetBundleSetupConfiguration.json", text));
        EXPECT_THROW(vg::AssetBundleSetupResolverDevelopment{tmp.Path()}, engine::Exception) << text;
    }
    EXPECT_THROW(vg::AssetBundleSetupResolverDevelopment{tmp / "missing"}, engine::Exception);
}
