// The shell wired to the bundle system: scene bundles load in order, window templates come
// from the "windows" bundle, and texts from localisation.

#include <filesystem>

#include "app/navigation/intents/GameStartSceneIntent.h"
#include "app/navigation/intents/GenericModalIntent.h"
#include "app/windows/GenericModalController.h"
#include "assets/AssetBundleCache.h"
#include "assets/bundle/BundleWriter.h"
#include "assets/manager/AssetBundleManager.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/FileUtil.h"
#include "scenes/ShellServices.h"
#include "tests/app/navigation/NavigationFixture.h"

namespace vg::testing {
namespace {

// Runs the navigation against real bundle files written to a temporary folder. SetUp points the
// embedded data path there, empties the bundle cache and installs the shell services; each test
// then writes the bundles it wants before navigating to the start scene, whose loading reads them.
// What a test leaves out therefore acts as a missing bundle.
class ShellServicesTest : public NavigationFixture {
protected:
    void SetUp() override {
        NavigationFixture::SetUp();
        const char* tmp = std::getenv("VG_TEST_TMP");
        _dir = std::filesystem::path(tmp ? tmp : "/tmp") / "app_navigation_services";
        // Clears what an earlier run left, so a bundle that a test does not write is really
        // absent.
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir / "EmbeddedAssetBundles/Embedded");
        engine::DataFolders::SetEmbeddedDataPath(_dir.string());
        AssetBundleCache::UnloadAll();
        rt.RegisterScene("GameStartScene", [](engine::Scene&) {});
        engine::Entity::Create("AssetBundleManager")->AddComponent<AssetBundleManager>();
        ShellServices::Install();
    }
    // The services, the bundle cache and the data path are all set through static calls and would
    // carry over into the next test, so each is undone before the fixture's own teardown.
    void TearDown() override {
        ShellServices::Uninstall();
        AssetBundleCache::UnloadAll();
        engine::DataFolders::ResetToDefaults();
        NavigationFixture::TearDown();
    }
    // Each pair is an entry's file name and the name of the template builder stored as its text.
    // An empty list still gives a valid bundle, holding the notes entry alone.
    void Bundle(const std::string& name, const std::vector<std::pair<std::string, std::string>>& templates) {
        BundleWriter writer;
        for (auto& [file, builder] : templates) {
            EXPECT_TRUE(writer.AddText(file, AssetKind::SceneReference, builder));
        }
        // A bundle of nothing but scene entries would be a scene bundle; this one holds data too.
        EXPECT_TRUE(writer.AddText("notes.txt", AssetKind::RawBytes, "-"));
        // A failed ASSERT leaves only this helper; the calling test goes on and is still marked as
        // failed.
        ASSERT_TRUE(engine::FileUtil::WriteAtomic((_dir / "EmbeddedAssetBundles/Embedded" / name).string(),
                                                  writer.Build()));
    }

private:
    std::filesystem::path _dir;
};

TEST_F(ShellServicesTest, WindowTemplatesComeFromTheWindowsBundle) {
    // The bundle points the pop-up's entry at another builder: only the bundle says so.
    rt.RegisterTemplate("BundlePopup", [](engine::Entity& e) { e.AddComponent<GenericModalController>(); });
    Bundle("windows", {{"FriendlyPopup.template", "BundlePopup"}});
    Bundle("characters", {});
    // The start scene comes first because its loading brings in both bundles; the pop-up opened
    // afterwards needs the windows one.
    nav->NavigateToNextView(std::make_shared<GameStartSceneIntent>(), true, false);
    Settle();
    EXPECT_TRUE(AssetBundleCache::IsAssetBundleCached("windows"));
    EXPECT_TRUE(AssetBundleCache::IsAssetBundleCached("characters"));
    nav->NavigateToNextView(std::make_shared<GenericModalIntent>("t", "", "ok", nullptr), true, false);
    Settle();
    ASSERT_EQ(windows->OpenWindowCount(), 1u);
    // The clone carries the name of the builder that made it, which shows that the bundle's entry
    // was followed.
    EXPECT_NE(windows->OpenWindows().back().Holder->Find("BundlePopup(Clone)"), nullptr);
}

TEST_F(ShellServicesTest, AMissingBundleEndsTheNavigationWithoutBlocking) {
    // Only one of the two bundles is written, so loading stops at the characters one, whose name
    // must appear in the logged exception.
    Bundle("windows", {});
    nav->NavigateToNextView(std::make_shared<GameStartSceneIntent>(), true, false);
    Settle();
    EXPECT_FALSE(nav->IsNavigating());
    EXPECT_FALSE(BlockerOn());
    EXPECT_TRUE(Logged(engine::LogType::Exception, "characters"));
}

}  // namespace
}  // namespace vg::testing
