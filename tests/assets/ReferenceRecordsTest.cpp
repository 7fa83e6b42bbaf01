// Small configuration records: a texture held through a configuration of its own, and the
// bundles a scene depends on.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "AssetTestSupport.h"
#include "assets/loading/ProgressionDependencies.h"
#include "assets/loading/Resources.h"
#include "assets/media/MediaAssetTypes.h"
#include "assets/media/TextureReference.h"
#include "engine/core/UnusedAssets.h"
#include "engine/render/ImageWriter.h"
#include "engine/render/Texture2D.h"

using assettest::ConfigJson;
using assettest::MakeBundle;
using vg::AssetBundleCache;
using vg::AssetKind;
using vg::Resources;

namespace {

// Writes an image of the given size to a temporary folder and reads the file back, so the bundle
// carries real PNG bytes that the loader has to decode.
std::string PngText(int w, int h) {
    assettest::TempFolder folder;
    engine::Texture2D image(w, h);
    EXPECT_TRUE(engine::ImageWriter::WritePng(folder / "p.png", image));
    std::ifstream in(folder / "p.png", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Caches one bundle with a texture and three records around it: one that refers to the texture,
// one without the member, and one that refers to a path the bundle does not contain.
class TextureReferenceTest : public assettest::CacheFixture {
protected:
    // Runs once for the suite, ahead of the first SetUp, so the record types are known before any
    // test loads one.
    static void SetUpTestSuite() { vg::RegisterMediaAssetTypes(); }
    void SetUp() override {
        CacheFixture::SetUp();
        AssetBundleCache::CacheAssetBundle(
            "pictures",
            MakeBundle("pictures",
                       {{"Icon.png", AssetKind::Texture, PngText(3, 2)},
                        {"IconRef.json", AssetKind::Configuration,
                         ConfigJson("TextureReference", R"("_texture": {"$ref": "pictures/Icon.png"})")},
                        {"Blank.json", AssetKind::Configuration, ConfigJson("TextureReference")},
                        {"Dangling.json", AssetKind::Configuration,
                         ConfigJson("TextureReference", R"("_texture": {"$ref": "pictures/Gone.png"})")}}));
    }
};

}  // namespace

TEST_F(TextureReferenceTest, HoldsTheReferencedTextureSharedWithTheBundle) {
    auto reference = Resources::Load<vg::TextureReference>("IconRef.json");
    ASSERT_TRUE(reference);
    ASSERT_TRUE(reference->Texture());
    EXPECT_EQ(reference->Texture()->Width(), 3);
    EXPECT_EQ(reference->Texture()->Height(), 2);
    // Compares pointers, not pixels: the record and a direct load must give the same object, not
    // two decodes of one picture.
    EXPECT_EQ(reference->Texture(), Resources::Load<engine::Texture2D>("Icon.png"));
}

TEST_F(TextureReferenceTest, NoTextureMemberHoldsNothingAndADanglingOneIsRefused) {
    auto blank = Resources::Load<vg::TextureReference>("Blank.json");
    ASSERT_TRUE(blank);
    EXPECT_FALSE(blank->Texture());
    assettest::LogCapture log;
    // The record itself is in the bundle, and only its reference leads nowhere. It is refused as a
    // whole, since a record with an empty texture would look just like the blank one above.
    EXPECT_FALSE(Resources::Load<vg::TextureReference>("Dangling.json"));
    EXPECT_TRUE(log.Has("Gone.png")) << "the refusal names the missing texture";
}

TEST(ProgressionDependencies, ReadsAndWritesTheSceneAndItsBundles) {
    struct Case {
        const char* json;
        const char* scene;
        std::vector<std::string> bundles;
    };
    // Absent and null members read as defaults: the last case has no scene and a null list, and
    // gives an empty name and no bundles.
    for (const Case& c :
         {Case{R"({"sceneName": "Player", "assetBundleNames": ["a", "b"]})", "Player", {"a", "b"}},
          Case{R"({"sceneName": "Start"})", "Start", {}}, Case{R"({"assetBundleNames": null})", "", {}}}) {
        auto deps = nlohmann::json::parse(c.json).get<vg::ProgressionDependencies>();
        EXPECT_EQ(deps.sceneName, c.scene) << c.json;
        EXPECT_EQ(deps.assetBundleNames, c.bundles) << c.json;
        // Converts back to JSON and reads that again, so the writer and the reader have to agree
        // on the list, the empty one included.
        const nlohmann::json back = deps;
        EXPECT_EQ(back.get<vg::ProgressionDependencies>().assetBundleNames, c.bundles) << c.json;
    }
    // A wrong type is an error, not a default. One bad element spoils the whole list, and a bare
    // string is not taken as a list of one.
    for (const char* bad :
         {R"({"sceneName": 3})", R"({"assetBundleNames": ["a", 1]})", R"({"assetBundleNames": "a"})"})
        EXPECT_ANY_THROW(nlohmann::json::parse(bad).get<vg::ProgressionDependencies>()) << bad;
}

// Follows a record and its texture through three stages: held, released, and loaded again.
TEST_F(TextureReferenceTest, UnusedAssetsAreReleasedAndThoseStillHeldStay) {
    auto bundle = AssetBundleCache::GetCachedAssetBundle("pictures");
    // Weak pointers watch the two lifetimes without prolonging them. A shared pointer kept here
    // would make the assets count as in use.
    std::weak_ptr<engine::Texture2D> texture;
    std::weak_ptr<vg::TextureReference> record;
    {
        auto held = Resources::Load<vg::TextureReference>("IconRef.json");
        ASSERT_TRUE(held);
        record = held;
        texture = held->Texture();
        // The test holds only the record, yet the texture is not released either, because the
        // record's own reference counts as a use.
        EXPECT_EQ(AssetBundleCache::UnloadUnusedAssets(), 0u) << "the record holds its texture";
        EXPECT_FALSE(record.expired());
        EXPECT_FALSE(texture.expired());
    }
    // The record goes first, then the texture it was the last to use. The engine's clean-up
    // reaches the cache.
    EXPECT_EQ(engine::UnusedAssets::Unload(), 2u);
    // Both went in a single call, although the record still referred to the texture when it began.
    // The repeated call below finds nothing left to release.
    EXPECT_TRUE(record.expired());
    EXPECT_TRUE(texture.expired());
    EXPECT_EQ(AssetBundleCache::UnloadUnusedAssets(), 0u);
    // Asked for again, the asset is decoded anew from the bundle, which stays loaded.
    EXPECT_TRUE(AssetBundleCache::IsAssetBundleCached("pictures"));
    auto again = Resources::Load<vg::TextureReference>("IconRef.json");
    ASSERT_TRUE(again && again->Texture());
    EXPECT_EQ(again->Texture()->Width(), 3);
}
