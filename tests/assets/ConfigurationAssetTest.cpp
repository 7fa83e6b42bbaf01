/*
 * Loads JSON records from in-memory bundles and checks decoding, references between bundles, and
 * the two ways failures surface: an error text from the bundle, or a log line and a null pointer
 * from Resources. The fixture registers two sample record types and caches one bundle with good
 * and malformed themes and another with the atlas they refer to. Tests then go through the bundle,
 * Resources or a ResourceAsset, and all of these depend on the types being registered and the
 * bundles cached first.
 */
#include <gtest/gtest.h>

#include "AssetTestSupport.h"
#include "assets/AssetTypeRegistry.h"
#include "assets/ResourceAsset.h"
#include "assets/loading/Resources.h"
#include "engine/core/Runtime.h"

using assettest::ConfigJson;
using assettest::MakeBundle;
using vg::AssetBundleCache;
using vg::AssetKind;
using vg::Resources;

namespace {

// A record with a reference to another asset, as world records will have.
struct SampleTheme {
    std::string title;
    int blocks = 0;
    vg::ResourceAsset atlas;
};

void from_json(const nlohmann::json& j, SampleTheme& t) {
    t.title = j.at("title").get<std::string>();
    t.blocks = j.value("blocks", 0);
    if (j.contains("atlas")) vg::from_json(j.at("atlas"), t.atlas);
}

struct SampleAtlas {
    std::string name;
};
void from_json(const nlohmann::json& j, SampleAtlas& a) {
    a.name = j.at("name").get<std::string>();
}

class ConfigurationAssetTest : public assettest::CacheFixture {
protected:
    // Runs once before the first test of the suite. The names given here are the ones the records
    // carry in "$type", so the two have to match for a load to succeed.
    static void SetUpTestSuite() {
        vg::AssetTypeRegistry::Register<SampleTheme>(
            "SampleTheme", [](const nlohmann::json& j, SampleTheme& t) { from_json(j, t); });
        vg::AssetTypeRegistry::Register<SampleAtlas>(
            "SampleAtlas", [](const nlohmann::json& j, SampleAtlas& a) { from_json(j, a); });
    }
    void SetUp() override {
        CacheFixture::SetUp();
        // The malformed records are packed as plain text and cause no failure here; the tests
        // expect the refusal when a record is loaded.
        AssetBundleCache::CacheAssetBundle(
            "theme-greenhills",
            MakeBundle(
                "theme-greenhills",
                {{"themes/GreenHills.json", AssetKind::Configuration,
                  ConfigJson(
                      "SampleTheme",
                      R"("title": "Green Hills", "blocks": 12, "atlas": {"$ref": "theme-0-common/Atlas.json"})")},
                 {"themes/Broken.json", AssetKind::Configuration, "{\"$type\": \"SampleTheme\", \"title\": "},
                 {"themes/NoTitle.json", AssetKind::Configuration,
                  ConfigJson("SampleTheme", R"("blocks": 1)")},
                 {"themes/Array.json", AssetKind::Configuration, "[1, 2]"},
                 {"themes/Untyped.json", AssetKind::Configuration, R"({"title": "x"})"},
                 {"themes/BadRef.json", AssetKind::Configuration,
                  ConfigJson("SampleTheme", R"("title": "x", "atlas": {"$ref": "no-slash"})")},
                 {"themes/Escape.json", AssetKind::Configuration,
                  ConfigJson("SampleTheme", R"("title": "x", "atlas": {"$ref": "../x/y.json"})")}}));
        // The atlas sits in a different bundle from the theme, so following the reference has to
        // go through the cache. The theme holds it by name, which is why its bundle can be cached
        // earlier than this one.
        AssetBundleCache::CacheAssetBundle(
            "theme-0-common",
            MakeBundle("theme-0-common", {{"Atlas.json", AssetKind::Configuration,
                                           ConfigJson("SampleAtlas", R"("name": "common")")}}));
    }
};

}  // namespace

TEST_F(ConfigurationAssetTest, RecordsAreReadAndReferencesFollowed) {
    // The name has no folder and a different letter case, yet it finds "themes/GreenHills.json".
    auto theme = Resources::Load<SampleTheme>("greenhills.JSON");
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->title, "Green Hills");
    EXPECT_EQ(theme->blocks, 12);
    EXPECT_FALSE(theme->atlas.IsEmpty());
    // The part of "$ref" before the slash becomes the bundle name: "theme-0-common/Atlas.json"
    // gives "theme-0-common".
    EXPECT_EQ(theme->atlas.Info()->AssetBundleName(), "theme-0-common");
    auto atlas = theme->atlas.Asset<SampleAtlas>();
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->name, "common");
    // Decoded once: every holder shares the record.
    EXPECT_EQ(Resources::Load<SampleTheme>("GreenHills.json"), theme);
}

TEST_F(ConfigurationAssetTest, MalformedAssetsAreRefusedWithPathAndReason) {
    auto bundle = AssetBundleCache::GetCachedAssetBundle("theme-greenhills");
    struct Case {
        const char* asset;
        const char* reason;
    };
    // Each row stops at a different check: JSON syntax, a required member, the top-level shape,
    // the type tag, the form of a reference, and a reference whose bundle part is "..".
    for (const Case& c : std::vector<Case>{{"Broken.json", "parse error"},
                                           {"NoTitle.json", "title"},
                                           {"Array.json", "not a JSON object"},
                                           {"Untyped.json", "\"$type\" member is missing"},
                                           {"BadRef.json", "not of the form bundle/name"},
                                           {"Escape.json", "unsafe bundle"}}) {
        std::string error;
        EXPECT_FALSE(bundle->LoadAsset<SampleTheme>(c.asset, &error)) << c.asset;
        // The error gives the full path inside the bundle although the file name alone was asked
        // for, as in "theme-greenhills/themes/Broken.json".
        EXPECT_NE(error.find(std::string("theme-greenhills/themes/") + c.asset), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.asset << ": " << error;
    }
    std::string error;
    // Atlas.json is a valid record of a registered type, so the refusal comes from comparing its
    // "$type" with the type requested.
    EXPECT_FALSE(AssetBundleCache::GetCachedAssetBundle("theme-0-common")
                     ->LoadAsset<SampleTheme>("Atlas.json", &error));
    EXPECT_NE(error.find("is a \"SampleAtlas\", not a \"SampleTheme\""), std::string::npos) << error;
}

TEST_F(ConfigurationAssetTest, ResourcesLogAndGiveNothingForAMalformedAsset) {
    assettest::LogCapture log;
    // Unlike an asset that no bundle lists, which throws, a malformed one gives a null pointer and
    // a single error line, so callers have to test the result.
    EXPECT_FALSE(Resources::Load<SampleTheme>("Broken.json"));
    EXPECT_EQ(
        log.Count("[Resources] theme-greenhills/themes/Broken.json: malformed asset", engine::LogType::Error),
        1);
}

TEST_F(ConfigurationAssetTest, AWrongBundleNameFallsBackToTheBundleListingTheAsset) {
    // The bundle argument works as a hint: theme-greenhills has no Atlas.json, so the one in
    // theme-0-common is used. The exception further down needs a name that no cached bundle lists.
    auto atlas = Resources::Load<SampleAtlas>("Atlas.json", "theme-greenhills");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->name, "common");
    EXPECT_THROW(Resources::Load<SampleAtlas>("Nowhere.json", "theme-greenhills"),
                 vg::AssetNotFoundException);
}

TEST_F(ConfigurationAssetTest, LoadFromAssetBundleLogsWhenTheBundleLacksTheAsset) {
    assettest::LogCapture log;
    // No other bundle is searched here, so the same wrong name that Resources::Load recovers from
    // gives null and a log line.
    EXPECT_FALSE(Resources::LoadFromAssetBundle<SampleAtlas>("Atlas.json", "theme-greenhills"));
    // An empty bundle name gives null as well. It adds nothing to the count below, which is for
    // the message naming theme-greenhills.
    EXPECT_FALSE(Resources::LoadFromAssetBundle<SampleAtlas>("Atlas.json", ""));
    EXPECT_EQ(
        log.Count("[Resources] Asset \"Atlas.json\" should be available in \"theme-greenhills\" bundle.",
                  engine::LogType::Error),
        1);
}

TEST(ResourceAsset, EmptinessFollowsTheGuidOnly) {
    struct Case {
        const char* json;
        bool empty;
    };
    // The second row has a bundle and a name but an empty guid and counts as empty; the third has
    // a guid alone and does not. A "$ref" counts as filled without a guid being written.
    for (const Case& c : std::vector<Case>{{"null", true},
                                           {R"({"guid": "", "bundle": "b-1", "name": "n.json"})", true},
                                           {R"({"guid": "g", "bundle": "", "name": ""})", false},
                                           {R"({"$ref": "windows/Store.json"})", false}}) {
        vg::ResourceAsset asset;
        vg::from_json(nlohmann::json::parse(c.json), asset);
        EXPECT_EQ(asset.IsEmpty(), c.empty) << c.json;
    }
    EXPECT_TRUE(vg::ResourceAsset().IsEmpty());
}

TEST_F(ConfigurationAssetTest, AsyncAssetDeliversOnceAndNothingForAMissingAsset) {
    engine::Runtime rt;
    auto* host = engine::Entity::Create("host")->AddComponent<engine::Component>();
    assettest::LogCapture log;

    vg::ResourceAsset missing;
    vg::from_json(nlohmann::json::parse(R"({"$ref": "theme-greenhills/Missing.json"})"), missing);
    int calls = 0;
    // Starts out non-null so that the later check for null proves the callback handed over a null
    // pointer, rather than not having run at all.
    std::shared_ptr<SampleAtlas> got = std::make_shared<SampleAtlas>();
    // The callback writes to locals by reference, so they have to live until the steps below are
    // done.
    host->StartRoutine(missing.AsyncAsset<SampleAtlas>([&](std::shared_ptr<SampleAtlas> a) {
        ++calls;
        got = a;
    }));
    // More steps than the request needs, so a second delivery would show up in the call count.
    for (int i = 0; i < 3; ++i) rt.Step(1 / 60.f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(got);
    EXPECT_EQ(log.Count("[Resources] No Asset Bundle found for \"Missing.json\".", engine::LogType::Error),
              1);

    vg::ResourceAsset present;
    // The atlas is not in theme-greenhills, so the asynchronous path is also expected to fall back
    // to the bundle that lists it.
    vg::from_json(nlohmann::json::parse(R"({"$ref": "theme-greenhills/Atlas.json"})"), present);
    float progress = 0;
    host->StartRoutine(present.AsyncAsset<SampleAtlas>([&](std::shared_ptr<SampleAtlas> a) { got = a; },
                                                       [&](float p) { progress = p; }));
    for (int i = 0; i < 3; ++i) rt.Step(1 / 60.f);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->name, "common");
    EXPECT_EQ(progress, 1.f);
}
