/*
 * Checks the built content bundles by loading them into the shared bundle cache and decoding or
 * looking up what they hold. A test loads the bundles it needs first, because the fixture empties
 * the cache before it runs, and then finds assets by name through Resources or walks the entries
 * of a cached bundle. From a world record the tests follow references to its map and its theme,
 * and check those against each other. Configuration entries are decoded through a table keyed by
 * their type name, so a new configuration kind needs a row there before the test over all bundles
 * can pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "ContentTestSupport.h"
#include "assets/SceneReferenceAsset.h"
#include "assets/TextAsset.h"
#include "assets/audio/AudioData.h"
#include "assets/bundle/AssetBundle.h"
#include "assets/loading/Resources.h"
#include "assets/localization/LocalizationData.h"
#include "assets/manager/AssetBundlesConfiguration.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "gameplay/npc/NPCsData.h"
#include "gameplay/interface/worldselection/WorldSelectionList.h"
#include "gameplay/npc/NpcContent.h"
#include "tests/world/data/WorldDataTestSupport.h"
#include "world/BlockTypes.h"
#include "world/World.h"
#include "world/data/MapData.h"
#include "world/data/ThemeDataJson.h"
#include "world/data/WorldData.h"

using contenttest::BundlesFixture;
using vg::BlockType;
using vg::Resources;

namespace {

using Loader = std::function<std::shared_ptr<void>(vg::AssetBundle&, const std::string&, std::string*)>;

// Hides the asset type behind one signature, so loaders for different types fit in one map. A
// shared_ptr<void> made from a typed shared_ptr still deletes the object as its real type, and a
// null result stays null.
template <class T>
Loader As() {
    return [](vg::AssetBundle& b, const std::string& path, std::string* error) -> std::shared_ptr<void> {
        return b.LoadAsset<T>(path, error);
    };
}

// Every configuration kind the content uses, by its "$type".
const std::map<std::string, Loader>& ConfigurationLoaders() {
    // Built once, on the first call, and then shared. Callers compare an iterator from one call
    // with end() from another, which is valid only because both calls return the same map.
    static const std::map<std::string, Loader> loaders = {
        {"AssetBundleInformation", As<vg::AssetBundleInformation>()},
        {"LocalizationData", As<vg::LocalizationData>()},
        {"WorldData", As<vg::WorldData>()},
        {"MapData", As<vg::MapData>()},
        {"ThemeData", As<vg::ThemeData>()},
        {"BlockBaseList", As<vg::BlockBaseList>()},
        {"BlockBase", As<vg::BlockBase>()},
        {"WorldObjectData", As<vg::WorldObjectData>()},
        {"Material", As<engine::Material>()},
        {"AudioDataList", As<vg::AudioDataList>()},
        {"NPCsData", As<vg::NPCsData>()},
        {"WorldSelectionList",
         [] {
             // The lambda is called on the spot, so the registration runs while the table is being
             // built, before a caller can get this loader from it.
             vg::WorldSelectionList::RegisterAssetType();
             return As<vg::WorldSelectionList>();
         }()},
    };
    return loaders;
}

// The order matters in one place: the kinds of the first theme become the reference that the later
// one must match.
const std::vector<std::string> kThemes = {"theme-greenhills", "theme-frostpeak"};

// The map lists the villager and the pup, each placed inside the world.
void ExpectTheNpcs(const vg::MapData& map) {
    // The ASSERT macros return from the enclosing function, so this helper has to return void. A
    // failure in here ends the helper only, and the calling test carries on.
    ASSERT_TRUE(map.HasNPCs());
    auto npcs = map.NPCs().Asset<vg::NPCsData>();
    ASSERT_TRUE(npcs);
    // A set keeps one copy of each template, so two villagers and one pup pass, while a missing
    // template or an additional kind fails.
    std::set<std::string> templates;
    for (const auto& npc : npcs->_npcs) {
        templates.insert(npc._template);
        // This must be an ASSERT, because the next line reads through the optional, which is
        // undefined when it is empty.
        ASSERT_TRUE(npc._position.has_value()) << npc._template;
        EXPECT_GT(npc._position->y, 1) << npc._template;
    }
    EXPECT_EQ(templates,
              (std::set<std::string>{vg::NpcContent::VillagerTemplate, vg::NpcContent::PupTemplate}));
}

// Adds look-ups for themes and the meadow world, and frees the world after each test, including
// tests that never made one.
class ContentBundlesTest : public BundlesFixture {
protected:
    std::shared_ptr<vg::ThemeData> Theme(const std::string& bundle) {
        // Turns a bundle name into a file name: "theme-greenhills" gives "GreenHillsTheme.json".
        // Every other name gives "FrostPeakTheme.json", so a third theme needs its own case here
        // as well as an entry in kThemes.
        const std::string title = bundle == "theme-greenhills" ? "GreenHills" : "FrostPeak";
        return Resources::Load<vg::ThemeData>(title + "Theme.json", bundle);
    }
    // The built-in world as the world core reads it.
    std::unique_ptr<vg::World> MeadowWorld() {
        // Needs the bundle with the meadow world and map to be loaded already. The function
        // returns a value, so it can't use ASSERT; it records failures with EXPECT and returns
        // null when the map has no serialized world, which the caller has to check.
        auto data = Resources::Load<vg::WorldData>("MeadowWorld.json");
        EXPECT_TRUE(data);
        auto map = data->MapData().Asset<vg::MapData>();
        EXPECT_TRUE(map && map->SerializedWorld());
        if (!map || !map->SerializedWorld()) return nullptr;
        auto world = std::make_unique<vg::World>(data->WorldId(), map->SerializedWorld(), data->Size(),
                                                 data->AmbientLight());
        // The constructor is only handed the serialized world; this call loads it, so it comes
        // before the caller reads any block.
        EXPECT_TRUE(world->LoadEmbeddedWorld());
        return world;
    }
    void TearDown() override {
        // The world goes first, while the bundles are still cached; the base class then unloads
        // them and restores the default data folders.
        vg::World::Free();
        BundlesFixture::TearDown();
    }
};

TEST_F(ContentBundlesTest, TheBundlesTheScenesNameAreBuilt) {
    // Compares file names only, without opening a bundle. Additional bundles in the folder are
    // accepted; a missing one is reported by name.
    auto names = contenttest::BuiltBundleNames();
    for (const char* wanted :
         {"windows", "characters", "theme-0-common", "theme-greenhills", "theme-frostpeak",
          "localization-common", "map-meadow", "map-flatland", "map-isles"})
        EXPECT_NE(std::find(names.begin(), names.end(), wanted), names.end()) << wanted;
}

// Every entry of every built bundle decodes as its kind: no broken reference, image or sound ships.
TEST_F(ContentBundlesTest, EveryAssetOfEveryBuiltBundleDecodes) {
    const auto names = contenttest::BuiltBundleNames();
    LoadBundles(names);
    int decoded = 0;
    for (const auto& name : names) {
        auto bundle = vg::AssetBundleCache::GetCachedAssetBundle(name);
        ASSERT_TRUE(bundle);
        for (const auto& entry : bundle->Entries()) {
            // Both variables are fresh for each entry, so an earlier asset or error text can't
            // hide or mislabel a later failure.
            std::string error;
            std::shared_ptr<void> asset;
            // The entry's kind picks the type to load. A kind without a case leaves the asset
            // null, and the check after the switch then fails.
            switch (entry.kind) {
                case vg::AssetKind::Texture:
                    asset = bundle->LoadAsset<engine::Texture2D>(entry.path, &error);
                    break;
                case vg::AssetKind::AudioClip:
                    asset = bundle->LoadAsset<engine::AudioClip>(entry.path, &error);
                    break;
                case vg::AssetKind::RawBytes:
                    asset = bundle->LoadAsset<vg::TextAsset>(entry.path, &error);
                    break;
                case vg::AssetKind::Configuration: {
                    // The payload is parsed here just to read "$type"; the loader found by that
                    // name then decodes the entry itself. Malformed JSON or a missing "$type"
                    // throws and so fails the test.
                    auto payload = bundle->Payload(entry);
                    auto type =
                        nlohmann::json::parse(payload.begin(), payload.end()).at("$type").get<std::string>();
                    auto loader = ConfigurationLoaders().find(type);
                    ASSERT_NE(loader, ConfigurationLoaders().end())
                        << name << "/" << entry.path << ": " << type;
                    asset = loader->second(*bundle, entry.path, &error);
                    break;
                }
                case vg::AssetKind::SceneReference:
                    asset = bundle->LoadAsset<vg::SceneReferenceAsset>(entry.path, &error);
                    break;
                // Models are read by the model code, not by a bundle decoder.
                case vg::AssetKind::Model:
                    // Any non-null pointer marks the entry as good, so a dummy int stands in for
                    // the model. The error text is set in both cases but is printed only when the
                    // asset stayed null.
                    if (!bundle->Payload(entry).empty()) asset = std::make_shared<int>(0);
                    error = entry.path + " is empty";
                    break;
            }
            EXPECT_TRUE(asset) << error;
            // The comparison adds 1 for a decoded asset and 0 for a null one.
            decoded += asset != nullptr;
        }
    }
    // Guards against an empty pass: with no bundles in the folder the loops would check nothing
    // and still succeed.
    EXPECT_GT(decoded, 100);
}

TEST_F(ContentBundlesTest, AssetsAreFoundByFileNameWithExtensionInAnyCase) {
    LoadBundles({"theme-0-common", "theme-greenhills", "map-meadow", "windows"});
    EXPECT_TRUE(Resources::Load<vg::WorldData>("MeadowWorld.json"));
    EXPECT_TRUE(Resources::Load<vg::WorldData>("meadowworld.JSON"));
    EXPECT_TRUE(Resources::Load<engine::AudioClip>("click.wav"));
    // The folder inside the bundle is not part of the name; the extension is.
    EXPECT_TRUE(Resources::Load<engine::Texture2D>("GreenHillsAtlas.png", "theme-greenhills"));
    // A failed look-up is reported by an exception, not by a null pointer.
    EXPECT_THROW(Resources::Load<vg::WorldData>("MeadowWorld"), vg::AssetNotFoundException);
    // A named bundle that lacks the asset falls back to the loaded bundle that has it.
    EXPECT_TRUE(Resources::Load<vg::MapData>("MeadowMap.json", "theme-greenhills"));
    // Two bundles with one name: a look-up by name alone takes the bundle loaded first.
    vg::AssetBundleCache::CacheAssetBundle(
        "later", assettest::MakeBundle("later", {{"Coin.png", vg::AssetKind::Texture,
                                                  worlddatatest::Png(1, 1, {0xFFFFFFFF})}}));
    // Both bundles now hold a coin picture. The look-up by name alone gives the one 48 pixels wide
    // that was loaded earlier, and naming "later" gives the picture of one pixel made above.
    EXPECT_EQ(Resources::Load<engine::Texture2D>("coin.png")->Width(), 48);
    EXPECT_EQ(Resources::Load<engine::Texture2D>("Coin.png", "later")->Width(), 1);
}

TEST_F(ContentBundlesTest, ThemesConfigureEveryKindWithTilesInsideTheirAtlas) {
    LoadBundles(kThemes);
    // Lives outside the loop, so the kinds of the first theme are still there when the second is
    // compared.
    std::set<BlockType> firstKinds;
    for (const auto& bundle : kThemes) {
        SCOPED_TRACE(bundle);
        auto theme = Theme(bundle);
        ASSERT_TRUE(theme);
        ASSERT_TRUE(theme->GetBlockBaseList());
        auto atlas = theme->OpaqueMaterial()->GetTexture("_MainTex");
        ASSERT_TRUE(atlas);
        EXPECT_EQ(atlas->Width(), 256);
        EXPECT_EQ(atlas->Height(), 256);
        EXPECT_EQ(atlas->filter, engine::FilterMode::Point);
        // The three chunk materials draw the same atlas with the chunk shaders, in their queues.
        const std::pair<std::shared_ptr<engine::Material>, std::string> meshes[] = {
            {theme->OpaqueMaterial(), engine::shaders::kChunkOpaque},
            {theme->TransparentMaterial(), engine::shaders::kChunkWater},
            {theme->CutoutMaterial(), engine::shaders::kChunkCutout}};
        for (const auto& [material, shader] : meshes) {
            ASSERT_TRUE(material);
            EXPECT_EQ(material->shader, shader);
            // Compares handles, not pixels: the three materials must share one texture object, and
            // an identical copy would fail.
            EXPECT_EQ(material->GetTexture("_MainTex"), atlas);
        }
        EXPECT_TRUE(theme->TransparentMaterial()->HasColor("_WaterColor"));
        EXPECT_EQ(theme->CutoutMaterial()->renderQueue, engine::kQueueCutout);
        EXPECT_TRUE(theme->ParticleMaterial());

        std::set<BlockType> kinds;
        for (const auto& item : theme->GetBlockBaseList()->ListOfItems()) {
            ASSERT_TRUE(item.BlockBasePtr());
            // insert reports false in second when the kind is already in the set, which is how a
            // duplicate entry shows.
            EXPECT_TRUE(kinds.insert(item.Type()).second) << "listed twice: " << int(item.Type());
            EXPECT_FALSE(item.BlockName().empty()) << int(item.Type());
            if (item.IsSelectable()) {
                EXPECT_TRUE(Resources::Load<engine::Texture2D>(item.Icon(), bundle)) << item.Icon();
            }
            // A rendered kind's face must show a painted tile, not an empty corner of the atlas.
            if (vg::BlockTypes::ShouldRender(item.Type()) && vg::BlockTypes::IsSolid(item.Type())) {
                // The UV is the tile's corner as a fraction of the atlas, so multiplying by 256
                // gives a pixel. For example, uv.x of 0.125 gives pixel 32, and the scan covers 32
                // to 47. One pixel with some alpha in the 16 by 16 tile is enough. The 256 and 16
                // here must change together with the atlas and tile size.
                auto uv = item.BlockBasePtr()->TextureTopUV();
                bool painted = false;
                for (int y = 0; y < 16; ++y)
                    for (int x = 0; x < 16; ++x)
                        painted |= atlas->GetPixel(int(uv.x * 256) + x, int(uv.y * 256) + y).a > 0;
                EXPECT_TRUE(painted) << "kind " << int(item.Type());
            }
        }
        // Every range of kinds the world uses is configured.
        for (int t = 0; t <= 26; ++t) EXPECT_TRUE(kinds.count(BlockType(t))) << t;
        // The ranges leave out 86 to 90 and 176 to 244. Kinds in those gaps are not demanded here,
        // but if one theme lists such a kind, the other must list it too.
        for (int t = 27; t <= 85; ++t) EXPECT_TRUE(kinds.count(BlockType(t))) << t;
        for (int t = 91; t <= 175; ++t) EXPECT_TRUE(kinds.count(BlockType(t))) << t;
        for (int t = 245; t <= 253; ++t) EXPECT_TRUE(kinds.count(BlockType(t))) << t;
        auto list = theme->GetBlockBaseList();
        // The lamp must have at least one non-zero emissive component, while Block_001 must have
        // exactly zero in all four.
        EXPECT_TRUE(list->GetBlock(BlockType::Lamp)->BlockBasePtr()->EmissiveColor() != engine::Vector4(0));
        EXPECT_FALSE(list->GetBlock(BlockType::Block_001)->BlockBasePtr()->EmissiveColor() !=
                     engine::Vector4(0));
        EXPECT_TRUE(list->GetBlock(BlockType::DoorXEast)->IsSelectable());
        EXPECT_FALSE(list->GetBlock(BlockType::DoorXWest)->IsSelectable());  // one entry per family
        EXPECT_FALSE(list->GetBlock(BlockType::DoorXEast)->BlockBasePtr()->Model().empty());
        // Grass shows different tiles on top and sides; a log its rings on top.
        auto grass = list->GetBlock(BlockType::Block_000)->BlockBasePtr();
        EXPECT_NE(grass->TextureTopUV(), grass->TextureFrontUV());
        EXPECT_NE(grass->TextureTopUV(), grass->TextureBottomUV());
        // An empty set means this is the first theme, so its kinds are stored. The comparison for
        // the next theme is exact, so a kind that is extra on either side fails.
        if (firstKinds.empty()) {
            firstKinds = kinds;
        } else {
            EXPECT_EQ(kinds, firstKinds) << "the themes offer different kinds";
        }
    }
}

TEST_F(ContentBundlesTest, TheBuiltInMapReadsThroughTheWorldCoreAndHasItsFeatures) {
    // The world record refers to a map in map-meadow and a theme in theme-greenhills, so both are
    // loaded along with the common theme bundle.
    LoadBundles({"theme-0-common", "theme-greenhills", "map-meadow"});
    auto data = Resources::Load<vg::WorldData>("MeadowWorld.json");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->MapData().Info()->AssetBundleName(), "map-meadow");
    EXPECT_EQ(data->ThemeData().Info()->AssetBundleName(), "theme-greenhills");
    auto map = data->MapData().Asset<vg::MapData>();
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->BGM());
    EXPECT_TRUE(map->SkydomeMaterial());
    // Its extra scene objects: every entry names a template (the live game shows them placed).
    ASSERT_TRUE(map->HasWorldObjects());
    EXPECT_FALSE(map->WorldObjects()->WorldObjects().empty());
    for (const std::string& name : map->WorldObjects()->WorldObjects()) EXPECT_FALSE(name.empty());
    ExpectTheNpcs(*map);
    auto world = MeadowWorld();
    ASSERT_TRUE(world);
    // The record gives its size in chunks and the world answers in blocks, 8 to a chunk along an
    // axis: a size of 10 means 80 blocks.
    EXPECT_EQ(world->WorldVisibleSizeX(), data->Size().x * 8);
    EXPECT_EQ(world->WorldVisibleSizeY(), data->Size().y * 8);

    auto theme = data->ThemeData().Asset<vg::ThemeData>();
    ASSERT_TRUE(theme);
    std::map<BlockType, int> counts;
    // One height for each column, stored row by row: in a world 80 wide, x = 3 and z = 2 is index
    // 163. A column without a block that counts as surface keeps 0.
    std::vector<int> surface(size_t(world->WorldVisibleSizeX() * world->WorldVisibleSizeZ()), 0);
    for (int z = 0; z < world->WorldVisibleSizeZ(); ++z)
        for (int x = 0; x < world->WorldVisibleSizeX(); ++x)
            for (int y = 0; y < world->WorldVisibleSizeY(); ++y) {
                BlockType t = world->Get(x, y, z).Type();
                ++counts[t];
                // Since y rises in the innermost loop, the last write for a column is its highest
                // matching block. Cutout kinds and Block_005 are counted above but don't raise the
                // surface.
                if (vg::BlockTypes::IsSolid(t) && !vg::BlockTypes::IsCutout(t) && t != BlockType::Block_005)
                    surface[size_t(x + z * world->WorldVisibleSizeX())] = y;
            }
    // A world must hold only kinds its theme configures.
    for (const auto& [type, n] : counts)
        EXPECT_TRUE(theme->GetBlockBaseList()->GetBlock(type))
            << "unconfigured kind " << int(type) << " x" << n;
    // Indexing the map adds an absent kind with a count of 0. These look-ups therefore stay after
    // the loop over counts; ahead of it, they would have kinds the world doesn't hold checked
    // against the theme.
    EXPECT_GT(counts[BlockType::Water], 50);
    EXPECT_GT(counts[BlockType::BrickA_006], 50);  // the house walls
    EXPECT_GT(counts[BlockType::Glass_015], 4);
    EXPECT_GT(counts[BlockType::HalfBottom_BrickA_081], 10);
    EXPECT_EQ(counts[BlockType::Lamp], 1);
    EXPECT_GT(counts[BlockType::Lava_003], 0);
    EXPECT_GT(counts[BlockType::Foliage_007], 10);
    // The top layer stays open: placing there is refused anyway.
    for (int z = 0; z < world->WorldVisibleSizeZ(); ++z)
        for (int x = 0; x < world->WorldVisibleSizeX(); ++x)
            EXPECT_EQ(world->Get(x, world->WorldVisibleSizeY() - 1, z).Type(), BlockType::Air);
    // Slopes step one block between neighbours; the ledge drops many at once.
    int steps = 0, drops = 0;
    // Compares neighbours along x only. The x + 1 bound stops the last column from being paired
    // with the first column of the next row.
    for (int z = 0; z < world->WorldVisibleSizeZ(); ++z)
        for (int x = 0; x + 1 < world->WorldVisibleSizeX(); ++x) {
            int d = std::abs(surface[size_t(x + z * world->WorldVisibleSizeX())] -
                             surface[size_t(x + 1 + z * world->WorldVisibleSizeX())]);
            // Heights 12 and 13 count as a step, and 20 and 14 as a drop. Equal heights and
            // differences of 2 to 4 count as neither.
            steps += d == 1;
            drops += d >= 5;
        }
    EXPECT_GT(steps, 20);
    EXPECT_GT(drops, 8);
}

TEST_F(ContentBundlesTest, TheGeneratedMapsCarryNoWorldButTheirGenerator) {
    LoadBundles({"theme-0-common", "theme-greenhills", "theme-frostpeak", "map-flatland", "map-isles",
                 "map-highlands"});
    // Each row holds the world file, the generator kind its map must name, and the bundle its
    // theme must come from.
    const struct {
        const char* world;
        const char* generator;
        const char* theme;
    } cases[] = {{"FlatlandWorld.json", "FlatLand", "theme-greenhills"},
                 {"IslesWorld.json", "Isle", "theme-frostpeak"},
                 {"HighlandsWorld.json", "Isle", "theme-greenhills"},
                 {"TryWorld.json", "FlatLand", "theme-greenhills"}};
    // Starts with "meadow", so a generated world that takes this id fails just like two generated
    // worlds sharing one.
    std::set<std::string> ids = {"meadow"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.world);
        auto data = Resources::Load<vg::WorldData>(c.world);
        ASSERT_TRUE(data);
        EXPECT_TRUE(ids.insert(data->WorldId()).second) << "world ids name save files and must differ";
        EXPECT_TRUE(vg::World::IsValidChunkSize(data->Size()));
        if (data->WorldId() == "highlands") {  // the largest world the grid holds
            EXPECT_EQ(data->Size(), vg::Vector3i(vg::World::MaxX, vg::World::MaxY, vg::World::MaxZ));
        }
        EXPECT_EQ(data->ThemeData().Info()->AssetBundleName(), c.theme);
        auto map = data->MapData().Asset<vg::MapData>();
        ASSERT_TRUE(map);
        // The opposite of the meadow map: there are no stored blocks, so the generator settings
        // checked next must be filled in.
        EXPECT_FALSE(map->SerializedWorld());
        EXPECT_EQ(map->TerrainGenerator().kind, c.generator);
        if (data->WorldId() == "flatland") ExpectTheNpcs(*map);
        EXPECT_GE(map->TerrainGenerator()._seed.size(), 8u);
        EXPECT_FALSE(map->TerrainGenerator()._terrainCurve.empty());
        EXPECT_TRUE(map->BGM());
        EXPECT_TRUE(data->ThemeData().Asset<vg::ThemeData>());
    }
}

TEST_F(ContentBundlesTest, TheInterfaceSoundsAndMusicArePlayable) {
    LoadBundles({"windows", "theme-0-common", "map-meadow", "map-flatland", "map-isles"});
    auto list = Resources::Load<vg::AudioDataList>("UISounds.json");
    ASSERT_TRUE(list);
    std::set<std::string> ids;
    for (const auto& s : list->Sounds) {
        ids.insert(s.Id);
        ASSERT_TRUE(s.Audio) << s.Id;
        // The clip's own name must equal the id it is listed under, so an entry pointing at
        // another sound's clip fails.
        EXPECT_EQ(s.Audio->Name(), s.Id);
        EXPECT_GT(s.Audio->Length(), 0.03f) << s.Id;
        EXPECT_LT(s.Audio->Length(), 2.0f) << s.Id;
        // Takes the largest distance from zero, so negative samples count too: 0.2 and -0.6 give a
        // peak of 0.6. A peak above 1.0 is refused as well as one that is too quiet.
        float peak = 0;
        for (float v : s.Audio->Samples()) peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.1f) << s.Id << " is silent";
        EXPECT_LE(peak, 1.0f) << s.Id;
    }
    // These ids must be in the list; others may be there too.
    for (const char* id : {"Click", "Back", "DailyRewardOpening", "DailyRewardSuccess", "EarnedCoinsSound",
                           "PopupOpen", "ErrorPopupOpen"})
        EXPECT_TRUE(ids.count(id)) << id;
    for (const char* music :
         {"Music_Menu.wav", "Music_Meadow.wav", "Music_Flatland.wav", "Music_Isles.wav"}) {
        auto clip = Resources::Load<engine::AudioClip>(music);
        ASSERT_TRUE(clip) << music;
        EXPECT_GT(clip->Length(), 10.0f) << music;
    }
}

TEST_F(ContentBundlesTest, EveryTextHasEnglishAndPortuguese) {
    LoadBundles({"localization-common"});
    auto texts = Resources::Load<vg::LocalizationData>("Localization.json");
    ASSERT_TRUE(texts);
    // Vectors compare in order, so "pt" before "en" would fail.
    EXPECT_EQ(texts->SupportedLanguages(), (std::vector<std::string>{"en", "pt"}));
    std::set<std::string> keys;
    for (const auto& entry : texts->Data()) {
        EXPECT_TRUE(keys.insert(entry.Key()).second) << "repeated key " << entry.Key();
        // Stops the test on a wrong count, because the next lines index the first and second text.
        ASSERT_EQ(entry.Value().size(), 2u) << entry.Key();
        EXPECT_FALSE(entry.Value()[0].empty()) << entry.Key();
        EXPECT_FALSE(entry.Value()[1].empty()) << entry.Key();
    }
    EXPECT_TRUE(keys.count("OkKey"));
}

TEST_F(ContentBundlesTest, TheShellSpritesAreThere) {
    LoadBundles({"windows"});
    for (const char* name :
         {"ButtonGreen.png", "Panel.png", "PopupBackground.png", "CloseButton.png", "BackButton.png",
          "Coin.png", "Gem.png", "DailyRewardChest.png", "LoadingSpinner.png"}) {
        auto sprite = Resources::Load<engine::Texture2D>(name, "windows");
        ASSERT_TRUE(sprite) << name;
        // Drawn, not blank.
        size_t painted = 0;
        for (const auto& p : sprite->Pixels()) painted += p.a > 0;
        // The division rounds down and the comparison is strict: a 48 by 48 sprite has 2304
        // pixels, so at least 231 must be painted. A sprite without pixels fails, as 0 is not
        // above 0.
        EXPECT_GT(painted, sprite->Pixels().size() / 10) << name;
    }
}

}  // namespace
