/*
 * Loads world, map, theme, block, material and media assets from small bundles and checks the
 * decoded values, the defaults and the error texts. The fixture fills two bundles before each
 * test, and their entries point at one another by "bundle/name" references, also from the map
 * bundle into the theme bundle. The tests for good data read those entries through Load. The tests
 * for bad data add a bundle of their own and call LoadAsset directly, because they need the error
 * string it fills in.
 */
#include <gtest/gtest.h>

#include "WorldDataTestSupport.h"
#include "assets/audio/AudioData.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/PngDecoder.h"
#include "engine/render/Texture2D.h"
#include "world/data/MapData.h"
#include "world/data/ThemeDataJson.h"
#include "world/data/WorldData.h"

using assettest::ConfigJson;
using vg::AssetKind;

namespace {

// Each test starts from the same two bundles, so a value changed in this JSON has to be changed in
// the expectations too. The malformed cases further down also point at these entries, both at good
// ones and at ones of the wrong type.
class WorldRecordsTest : public worlddatatest::RecordFixture {
protected:
    void SetUp() override {
        RecordFixture::SetUp();
        // A small theme: a 2x2 atlas, materials, one list with an inline and a referenced base.
        Bundle(
            "theme-test",
            {{"Atlas.png", AssetKind::Texture,
              worlddatatest::Png(2, 2, {0xFF0000FF, 0xFF0000FF, 0x0000FFFF, 0x0000FFFF})},
             {"Opaque.json", AssetKind::Configuration,
              ConfigJson(
                  "Material",
                  R"("shader": "Chunk/Opaque", "renderQueue": 2000, "colors": {"_Color": [1, 0.5, 0.25]},
                    "floats": {"_Cutoff": 0.3}, "keywords": ["FOG_ON"],
                    "textures": {"_MainTex": {"texture": {"$ref": "theme-test/Atlas.png"}, "filter": "Point", "scale": [2, 2]}})")},
             {"Water.json", AssetKind::Configuration,
              ConfigJson(
                  "Material",
                  R"("shader": "Chunk/Water", "renderQueue": 3000, "colors": {"_WaterColor": [0, 0, 1, 0.5]})")},
             {"Cutout.json", AssetKind::Configuration,
              ConfigJson("Material", R"("shader": "Chunk/Cutout", "renderQueue": 2450)")},
             {"Stone.json", AssetKind::Configuration,
              ConfigJson("BlockBase",
                         R"("_name": "Stone", "_textureTopUV": [0.0625, 0.9375], "_indestructible": true)")},
             {"Blocks.json", AssetKind::Configuration, ConfigJson("BlockBaseList", R"("_list": [
                    {"EditorOnlyName": "air", "_type": "Air", "_blockBase": {"_name": "Air"}},
                    {"_type": 1, "_blockBase": {"$ref": "theme-test/Stone.json"}, "_icon": "Icon_Stone.png"},
                    {"_type": "Lamp", "_blockBase": {"_name": "Lamp", "_emissiveColor": [1, 0.8, 0.5, 1],
                       "_modelFill": [[0, 1, 0]], "_model": "LampModel"}}])")},
             {"Theme.json", AssetKind::Configuration,
              ConfigJson("ThemeData", R"("_blockBaseListAsset": {"$ref": "theme-test/Blocks.json"},
                    "_opaqueMaterialAsset": {"$ref": "theme-test/Opaque.json"},
                    "_transparentMaterialAsset": {"$ref": "theme-test/Water.json"},
                    "_cutoutMaterialAsset": {"$ref": "theme-test/Cutout.json"}, "_particlesMaterialAsset": null)")}});
        // The length of 12 is passed for World.bytes because the string constructor would
        // otherwise stop at the first zero byte and keep a single byte. Built.json names an
        // Npcs.json that this bundle does not hold; the map must load all the same.
        Bundle(
            "map-test",
            {{"World.bytes", AssetKind::RawBytes, std::string("\x08\0\0\0\x08\0\0\0\x08\0\0\0", 12)},
             {"Music.wav", AssetKind::AudioClip, worlddatatest::Wav(441)},
             {"Objects.json", AssetKind::Configuration,
              ConfigJson("WorldObjectData", R"("_worldObjects": ["Portal", null, ""])")},
             {"Built.json", AssetKind::Configuration,
              ConfigJson("MapData", R"("_serializedWorldAsset": {"$ref": "map-test/World.bytes"},
                    "_bgm": {"$ref": "map-test/Music.wav"}, "_worldObjectsAsset": {"$ref": "map-test/Objects.json"},
                    "_npcAsset": {"$ref": "map-test/Npcs.json"}, "_worldCurvature": 0.01)")},
             {"Generated.json", AssetKind::Configuration,
              ConfigJson("MapData",
                         R"("_terrainGenerator": {"kind": "Isle", "_seed": "ABCDEFGHIJ", "_waterHeight": 5,
                    "_terrainCurve": [[0, 0.2], [1, 0.8]], "blocks": {"_surface": "Block_004"}})")},
             {"Plain.json", AssetKind::Configuration,
              ConfigJson("WorldData", R"("_worldId": "plain", "_size": [2, 1, 3])")},
             {"Full.json", AssetKind::Configuration,
              ConfigJson(
                  "WorldData",
                  R"("mapData": {"$ref": "map-test/Built.json"}, "themeData": {"$ref": "theme-test/Theme.json"},
                    "_worldId": "full", "_size": [24, 8, 24], "_waterColor": [0.1, 0.2, 0.3, 0.4], "_fogColor": [1, 1, 1],
                    "_spawnPosition": [1.5, 2, 3], "_spawnOrientation": [0, 90, 0], "_ambientLight": 200, "_lightSpread": 7,
                    "_lightningSystemVersion": -3, "_bloomData": {"_enabled": true, "_blur": 4})")}});
    }
};

// Plain.json gives only an id and a size, so every other value read here is a default. Changing a
// default in the record changes what a world saved without that member looks like, and this test
// shows it.
TEST_F(WorldRecordsTest, AWorldDataWithoutEditsHasTheInitialValues) {
    auto data = Load<vg::WorldData>("map-test", "Plain.json");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->WorldId(), "plain");
    EXPECT_EQ(data->Size(), vg::Vector3i(2, 1, 3));
    EXPECT_EQ(data->AmbientLight(), 255);
    EXPECT_EQ(data->LightSpread(), 5);
    // Fog starts opaque, while the underwater colour starts half transparent with its alpha of
    // 0.5.
    EXPECT_EQ(data->FogColor(), engine::Vector4(0, 0.682f, 1, 1));
    EXPECT_EQ(data->UnderwaterColor(), engine::Vector4(0, 0.5f, 1, 0.5f));
    // Bloom is off by default, yet its settings already hold usable numbers, so a record that only
    // switches it on gets these.
    EXPECT_FALSE(data->Bloom().Enabled());
    EXPECT_FLOAT_EQ(data->Bloom().Bloom(), 1);
    EXPECT_FLOAT_EQ(data->Bloom().Blur(), 2);
    EXPECT_FLOAT_EQ(data->Bloom().Fade(), 0.2f);
    // Left out map and theme references load as empty ones; they do not make the record malformed.
    EXPECT_TRUE(data->MapData().IsEmpty());
    EXPECT_TRUE(data->ThemeData().IsEmpty());
}

// The map and theme are reached in two steps: the world record holds a reference that knows its
// bundle and asset name, and Asset then yields the typed record behind it.
TEST_F(WorldRecordsTest, AWorldDataReadsEveryFieldAndResolvesItsMapAndTheme) {
    auto data = Load<vg::WorldData>("map-test", "Full.json");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Size(), vg::Vector3i(24, 8, 24));
    EXPECT_EQ(data->WaterColor(), engine::Vector4(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(data->FogColor(), engine::Vector4(1, 1, 1, 1));  // alpha defaults to opaque
    EXPECT_EQ(data->SpawnPosition(), engine::Vector3(1.5f, 2, 3));
    EXPECT_EQ(data->SpawnOrientation(), engine::Vector3(0, 90, 0));
    EXPECT_EQ(data->AmbientLight(), 200);
    EXPECT_EQ(data->LightSpread(), 7);
    // The version is signed, and a negative one is read as it stands, unlike the light level,
    // which is held to 0..255.
    EXPECT_EQ(data->LightningSystemVersion(), -3);
    EXPECT_TRUE(data->Bloom().Enabled());
    // The JSON sets only _enabled and _blur, so 4 replaces the default blur of 2.
    EXPECT_FLOAT_EQ(data->Bloom().Blur(), 4);
    EXPECT_FLOAT_EQ(data->Bloom().Bloom(), 1);  // members left out keep their initial values
    // The bundle name is the part of "map-test/Built.json" before the slash.
    EXPECT_EQ(data->MapData().Info()->AssetBundleName(), "map-test");
    auto map = data->MapData().Asset<vg::MapData>();
    auto theme = data->ThemeData().Asset<vg::ThemeData>();
    // Both pointers are asserted, not just expected, because the lines after them dereference
    // them.
    ASSERT_TRUE(map);
    ASSERT_TRUE(theme);
    EXPECT_TRUE(map->SerializedWorld());
    EXPECT_TRUE(theme->GetBlockBaseList());
}

// Follows one theme through its references: the theme to its block list, an entry to its block
// base, and a material to the atlas texture. The pointer comparisons matter as much as the values,
// since they prove that references share one decoded object.
TEST_F(WorldRecordsTest, AThemeHoldsItsListAndMaterialsWithTheAtlas) {
    auto theme = Load<vg::ThemeData>("theme-test", "theme.JSON");  // names match in any case
    ASSERT_TRUE(theme);
    const auto& list = *theme->GetBlockBaseList();
    // The size is asserted first because the next checks index into the list. The order of the
    // entries is the order in the JSON.
    ASSERT_EQ(list.ListOfItems().size(), 3u);
    EXPECT_EQ(list.ListOfItems()[0].EditorOnlyName, "air");
    // The air entry is in the list like the others but cannot be selected.
    EXPECT_FALSE(list.ListOfItems()[0].IsSelectable());

    // Blocks.json gives this entry's _type as the number 1, while the lamp is given by name; both
    // forms are accepted, and 1 reads as Block_001.
    const auto* stone = list.GetBlock(vg::BlockType::Block_001);
    ASSERT_TRUE(stone);
    // The entry joins two sources: the name comes from the referenced Stone.json, the icon from
    // the list entry itself.
    EXPECT_EQ(stone->BlockName(), "Stone");
    EXPECT_EQ(stone->Icon(), "Icon_Stone.png");
    EXPECT_TRUE(stone->IsSelectable());
    EXPECT_TRUE(stone->BlockBasePtr()->Indestructible());
    EXPECT_EQ(stone->BlockBasePtr()->TextureTopUV(), engine::Vector2(0.0625f, 0.9375f));
    EXPECT_EQ(stone->BlockBasePtr()->TextureLeftUV(), engine::Vector2(0, 0));  // faces left out are tile 0
    // The referenced base is the bundle's one decoded asset, not a copy.
    EXPECT_EQ(stone->BlockBasePtr(), Load<vg::BlockBase>("theme-test", "Stone.json"));

    // The lamp's base is written inline in the list, so it goes through the other path than the
    // stone's reference and must end up just as complete.
    const auto* lamp = list.GetBlock(vg::BlockType::Lamp);
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp->BlockBasePtr()->EmissiveColor(), engine::Vector4(1, 0.8f, 0.5f, 1));
    EXPECT_EQ(lamp->BlockBasePtr()->Model(), "LampModel");
    ASSERT_EQ(lamp->BlockBasePtr()->ModelFill().size(), 1u);
    EXPECT_EQ(lamp->BlockBasePtr()->ModelFill()[0], vg::Vector3i(0, 1, 0));

    const auto& opaque = *theme->OpaqueMaterial();
    EXPECT_EQ(opaque.shader, "Chunk/Opaque");
    EXPECT_EQ(opaque.renderQueue, 2000);
    // The JSON gives three numbers for _Color, and the alpha is filled in as 1.
    EXPECT_EQ(opaque.GetColor("_Color"), engine::Vector4(1, 0.5f, 0.25f, 1));
    EXPECT_FLOAT_EQ(opaque.GetFloat("_Cutoff"), 0.3f);
    EXPECT_TRUE(opaque.IsKeywordEnabled("FOG_ON"));
    EXPECT_EQ(opaque.textures.at("_MainTex").scale, engine::Vector2(2, 2));
    auto atlas = opaque.GetTexture("_MainTex");
    ASSERT_TRUE(atlas);
    // The material and a direct load must give the same texture object, so that an atlas used by
    // several materials is decoded once.
    EXPECT_EQ(atlas, Load<engine::Texture2D>("theme-test", "Atlas.png"));
    // The filter is written in the material's texture entry but read here from the texture. As the
    // texture object is shared, the setting is seen by everyone who holds it.
    EXPECT_EQ(atlas->filter, engine::FilterMode::Point);
    // The texture's name is the file name without its extension.
    EXPECT_EQ(atlas->name, "Atlas");
    // The file's top row is red; textures keep the bottom row first.
    EXPECT_EQ(atlas->GetPixel(0, 0), (engine::Color32{0, 0, 255, 255}));
    // Pixel (1, 1) lies in the upper row: the image has two rows, so the file's first row is
    // stored as row 1.
    EXPECT_EQ(atlas->GetPixel(1, 1), (engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(theme->TransparentMaterial()->GetColor("_WaterColor"), engine::Vector4(0, 0, 1, 0.5f));
    EXPECT_EQ(theme->CutoutMaterial()->renderQueue, 2450);
    // Theme.json sets the particles material to null, which loads as an empty pointer. The block
    // list has no such freedom: a theme without it is refused.
    EXPECT_FALSE(theme->ParticleMaterial());
}

// Covers a map whose world comes from stored bytes. The bytes, music and objects are resolved with
// the map, whereas the NPC asset stays a reference until someone asks for it.
TEST_F(WorldRecordsTest, AMapWithBuiltInDataHoldsItsBytesMusicAndObjects) {
    auto map = Load<vg::MapData>("map-test", "Built.json");
    ASSERT_TRUE(map);
    ASSERT_TRUE(map->SerializedWorld());
    // All 12 bytes must arrive, the zero ones included; a size of 1 would mean the data was
    // handled as a C string.
    EXPECT_EQ(map->SerializedWorld()->size(), 12u);
    EXPECT_EQ((*map->SerializedWorld())[0], 8);
    ASSERT_TRUE(map->BGM());
    EXPECT_EQ(map->BGM()->Name(), "Music");  // sources find clips by name
    // The fixture's clip was made with 441 frames, and none may be lost or added in decoding.
    EXPECT_EQ(map->BGM()->FrameCount(), 441u);
    EXPECT_TRUE(map->HasWorldObjects());
    // The null in the JSON list becomes an empty string and keeps its place, so the list still has
    // three entries.
    EXPECT_EQ(map->WorldObjects()->WorldObjects(), (std::vector<std::string>{"Portal", "", ""}));
    // HasNPCs tells only that a reference was given. Npcs.json is not in the bundle, so resolving
    // it while loading would make this map fail.
    EXPECT_TRUE(map->HasNPCs());
    EXPECT_EQ(map->NPCs().Info()->AssetName(), "Npcs.json");
    EXPECT_FLOAT_EQ(map->WorldCurvature(), 0.01f);
    // No generator was given, and IsSet is how that is told apart from a generator with default
    // settings.
    EXPECT_FALSE(map->TerrainGenerator().IsSet());
    EXPECT_FALSE(map->SkydomeMaterial());
}

// Generated.json holds nothing but a generator, so the world bytes, objects and NPCs must all read
// as absent without an error.
TEST_F(WorldRecordsTest, AGeneratedMapHasNoWorldBytesButItsGeneratorSettings) {
    auto map = Load<vg::MapData>("map-test", "Generated.json");
    ASSERT_TRUE(map);
    EXPECT_FALSE(map->SerializedWorld());
    EXPECT_FALSE(map->HasWorldObjects());
    EXPECT_FALSE(map->HasNPCs());
    // With no _worldCurvature in the JSON the curvature is 0.004, not zero.
    EXPECT_FLOAT_EQ(map->WorldCurvature(), 0.004f);
    const auto& gen = map->TerrainGenerator();
    EXPECT_EQ(gen.kind, "Isle");
    EXPECT_EQ(gen._seed, "ABCDEFGHIJ");
    EXPECT_EQ(gen._waterHeight, 5);
    // The terrain height and the props switch are not in the JSON: 10 and true are the generator's
    // defaults, next to a water height of 5 that was given.
    EXPECT_FLOAT_EQ(gen._terrainHeight, 10);
    EXPECT_TRUE(gen._createProps);
    ASSERT_EQ(gen._terrainCurve.size(), 2u);
    // Each curve key is a pair of time and value, here time 1 with value 0.8. Keys must come in
    // time order, as a malformed case below checks.
    EXPECT_EQ(gen._terrainCurve[1], engine::Vector2(1, 0.8f));
    // A curve that is left out stays empty; it does not take over the keys of the one that was
    // given.
    EXPECT_TRUE(gen._terrainCurveZ.empty());
    // Block choices are keyed by the setting's name, and the value is a block kind read by name.
    EXPECT_EQ(gen.blocks.at("_surface"), vg::BlockType::Block_004);
}

// One record that must not load. A new case needs only a row in the table, unless its type is a
// new one, which also needs a load call in the loop.
struct Malformed {
    const char* type;
    // JSON members without the outer braces, which ConfigJson puts into a record of the given
    // type.
    const char* members;
    // Only a part of the expected message; it is searched for, so the wording around it may
    // change.
    const char* reason;
};

// Every refused record names its bundle path and why.
TEST_F(WorldRecordsTest, MalformedRecordsAreRefusedWithTheirPathAndReason) {
    // The large numbers are chosen to look valid once cut to 32 bits: 4294967297 is 2^32 + 1 and
    // would become 1, -4294967295 would become 1 as well, and 4294969296 would become a render
    // queue of 2000. A reader that narrows before checking the range would accept these.
    const Malformed cases[] = {
        {"WorldData", R"("_size": [1, 1, 1])", "_worldId"},
        {"WorldData", R"("_worldId": "../escape", "_size": [1, 1, 1])", "cannot name a save file"},
        {"WorldData", R"("_worldId": "w", "_size": [25, 1, 1])", "outside 1..24 x 1..8 x 1..24"},
        {"WorldData", R"("_worldId": "w", "_size": [1, 0, 1])", "outside 1..24 x 1..8 x 1..24"},
        {"WorldData", R"("_worldId": "w", "_size": [1, 1])", "three integers"},
        // Sizes and counts out of their range are refused, never narrowed to one that fits.
        {"WorldData", R"("_worldId": "w", "_size": [4294967297, 1, 1])", "outside"},
        {"WorldData", R"("_worldId": "w", "_size": [1, 18446744073709551615, 1])", "outside"},
        {"WorldData", R"("_worldId": "w", "_size": [1, 1, -4294967295])", "outside"},
        {"WorldData", R"("_worldId": "w", "_size": [1, 1, 1], "_ambientLight": 256)", "outside 0..255"},
        {"WorldData", R"("_worldId": "w", "_size": [1, 1, 1], "_fogColor": [1, "x", 1])", "not a number"},
        {"WorldData", R"("_worldId": "w", "_size": [1, 1, 1], "mapData": {"$ref": "nobundle"})",
         "bundle/name"},
        {"BlockBaseList", R"("_list": [{"_type": "Block_999", "_blockBase": {}}])",
         "_list[0]: unknown block kind"},
        {"BlockBaseList", R"("_list": [{"_type": 300, "_blockBase": {}}])", "outside 0..255"},
        {"BlockBaseList", R"("_list": [{"_type": 1, "_blockBase": {"_textureTopUV": [0.95, 0]}}])",
         "outside the atlas"},
        {"BlockBaseList", R"("_list": [{"_type": 1, "_blockBase": {"$ref": "theme-test/Missing.json"}}])",
         "\"theme-test/Missing.json\" is not in a loaded bundle"},
        {"BlockBaseList", R"("_list": [{"_type": 1, "_blockBase": {"_modelFill": [[0, 1]]}}])",
         "three integers"},
        {"BlockBaseList",
         R"("_list": [{"_type": 1, "_blockBase": {"_modelPlacements": [[4294967296, 0, 1]]}}])", "outside"},
        {"BlockBaseList", R"("_list": [{"_type": 18446744073709551615, "_blockBase": {}}])",
         "outside 0..255"},
        {"ThemeData", R"("_opaqueMaterialAsset": {"$ref": "theme-test/Opaque.json"})",
         "\"_blockBaseListAsset\" is missing"},
        {"ThemeData",
         R"("_blockBaseListAsset": {"$ref": "theme-test/Opaque.json"}, "_opaqueMaterialAsset": {"$ref": "theme-test/Opaque.json"},
            "_transparentMaterialAsset": {"$ref": "theme-test/Water.json"}, "_cutoutMaterialAsset": {"$ref": "theme-test/Cutout.json"})",
         "\"_blockBaseListAsset\": \"theme-test/Opaque.json\" cannot be loaded"},
        {"MapData", R"("_bgm": {"$ref": "map-test/Gone.wav"})", "\"_bgm\""},
        {"MapData", R"("_terrainGenerator": {"kind": "Isle", "_seed": "SHORT"})", "at least 8 characters"},
        {"MapData", R"("_terrainGenerator": {"kind": "Mountains", "_seed": "ABCDEFGH"})",
         "unknown terrain generator"},
        {"MapData",
         R"("_terrainGenerator": {"kind": "FlatLand", "_seed": "ABCDEFGH", "_terrainCurve": [[0.5, 1], [0.2, 1]]})",
         "time order"},
        {"MapData", R"("_terrainGenerator": {"kind": "Plane", "_dirtHeight": 4294967298})", "outside"},
        {"MapData", R"("_terrainGenerator": {"kind": "Plane", "_waterHeight": 1e300})", "integer"},
        {"MapData", R"("_terrainGenerator": {"kind": "Plane", "_waterHeight": "deep"})", "integer"},
        {"Material", R"("renderQueue": 2000)", "shader"},
        {"Material", R"("shader": "Chunk/Opaque", "renderQueue": 4294969296)", "outside"},
        {"Material", R"("shader": "Chunk/Opaque", "renderQueue": 1e300)", "integer"},
        {"Material",
         R"("shader": "Chunk/Opaque", "textures": {"_MainTex": {"texture": {"$ref": "theme-test/Opaque.json"}}})",
         "cannot be loaded"},
        {"Material",
         R"("shader": "Chunk/Opaque", "textures": {"_MainTex": {"texture": {"$ref": "theme-test/Atlas.png"}, "filter": "Smooth"}})",
         "unknown filter"},
    };
    std::vector<assettest::EntryText> entries;
    // The file number is the case's index in the table, and the loop below builds the same names
    // again, so the two must stay in step.
    for (size_t i = 0; i < std::size(cases); ++i)
        entries.push_back({"Bad" + std::to_string(i) + ".json", AssetKind::Configuration,
                           ConfigJson(cases[i].type, cases[i].members)});
    // All broken records go into one bundle. Bundling them is fine; each is refused only when it
    // is loaded, so one bad record does not stop the others.
    Bundle("bad", entries);
    auto bundle = vg::AssetBundleCache::GetCachedAssetBundle("bad");
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string path = "Bad" + std::to_string(i) + ".json";
        std::string error;
        // A shared_ptr<void> can take the result for any record type, so the checks below are
        // written once.
        std::shared_ptr<void> loaded;
        const std::string type = cases[i].type;
        // The type is a template argument, so the text has to be mapped to a call by hand. A type
        // with no line here leaves the error empty, and the text checks then fail the case.
        if (type == "WorldData") loaded = bundle->LoadAsset<vg::WorldData>(path, &error);
        if (type == "BlockBaseList") loaded = bundle->LoadAsset<vg::BlockBaseList>(path, &error);
        if (type == "ThemeData") loaded = bundle->LoadAsset<vg::ThemeData>(path, &error);
        if (type == "MapData") loaded = bundle->LoadAsset<vg::MapData>(path, &error);
        if (type == "Material") loaded = bundle->LoadAsset<engine::Material>(path, &error);
        EXPECT_FALSE(loaded) << cases[i].members;
        // The message must name the refused record itself, such as "bad/Bad0.json: malformed
        // asset", even when the fault lies in an asset it refers to.
        EXPECT_NE(error.find("bad/" + path + ": malformed asset"), std::string::npos) << error;
        // The index is printed because several rows share a type and a reason.
        EXPECT_NE(error.find(cases[i].reason), std::string::npos) << "case " << i << ": " << error;
    }
}

// Each entry is broken in its own way: cut short, of another format, announcing too large an
// image, or referring to a broken clip.
TEST_F(WorldRecordsTest, DamagedMediaIsRefusedWithItsReason) {
    // Cut.png is a proper image reduced to its first 30 bytes. Wide.png is one pixel over the side
    // limit and only one row high, with data for the whole row: one filter byte and four bytes a
    // pixel. Its width alone is therefore the reason to refuse it.
    Bundle("media",
           {{"Cut.png", AssetKind::Texture, worlddatatest::Png(2, 2, {0, 0, 0, 0}).substr(0, 30)},
            {"Fake.png", AssetKind::Texture, "GIF89a not a png"},
            {"Noise.wav", AssetKind::AudioClip, "RIFF....WAVEjunk"},
            // Tiny files whose headers announce images past the caps: refused before
            // any pixel memory is taken.
            {"Huge.png", AssetKind::Texture, worlddatatest::RawPng(8192, 8192, 8, 6, std::string(5, '\0'))},
            {"Wide.png", AssetKind::Texture,
             worlddatatest::RawPng(uint32_t(engine::PngDecoder::MaxSide) + 1, 1, 8, 6,
                                   std::string(1 + 4 * (engine::PngDecoder::MaxSide + 1), '\0'))},
            {"Big.png", AssetKind::Texture, worlddatatest::RawPng(4096, 4096, 16, 6, std::string(5, '\0'))},
            {"Silence.ogg", AssetKind::AudioClip, "OggS but nothing else"},
            {"Sounds.json", AssetKind::Configuration,
             ConfigJson("AudioDataList",
                        R"("Sounds": [{"Id": "Click", "Audio": {"$ref": "media/Noise.wav"}}])")}});
    // Rows are matched to entries by path, so their order is free. The last one checks that a
    // broken clip also fails the list that refers to it, with the list index, member and clip path
    // in the message.
    const struct {
        const char* path;
        const char* reason;
    } cases[] = {{"Huge.png", "larger than"},
                 {"Wide.png", "larger than"},
                 {"Big.png", "larger than"},
                 {"Silence.ogg", "not a readable WAV or OGG clip"},
                 {"Cut.png", "PNG"},
                 {"Fake.png", "not a PNG image"},
                 {"Noise.wav", "not a readable WAV"},
                 {"Sounds.json", "Sounds[0]: \"Audio\": \"media/Noise.wav\" cannot be loaded"}};
    auto bundle = vg::AssetBundleCache::GetCachedAssetBundle("media");
    for (const auto& c : cases) {
        std::string error;
        std::shared_ptr<void> loaded;
        // The extension picks the type to load. A path with another ending would load nothing and
        // then fail on its empty error.
        if (std::string(c.path).ends_with(".png"))
            loaded = bundle->LoadAsset<engine::Texture2D>(c.path, &error);
        if (std::string(c.path).ends_with(".wav") || std::string(c.path).ends_with(".ogg"))
            loaded = bundle->LoadAsset<engine::AudioClip>(c.path, &error);
        if (std::string(c.path).ends_with(".json"))
            loaded = bundle->LoadAsset<vg::AudioDataList>(c.path, &error);
        EXPECT_FALSE(loaded) << c.path;
        EXPECT_NE(error.find(std::string("media/") + c.path), std::string::npos) << error;
        // The reason tells a wrong format from a damaged or oversized file, so a refusal for
        // another cause does not pass.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
