// The store's card pictures in the windows bundle: one per playable character, drawn from the
// character's own model (its shirt's colour shows, shaded), and one per block pack the backend's
// catalogue sells; each a subject on a transparent ground, neither blank nor one flat colour.
// Beside them the records, atlas and icons of the premium blocks the packs' pages show.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ContentTestSupport.h"
#include "assets/loading/Resources.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Texture2D.h"
#include "gameplay/character/CharacterCatalogue.h"
#include "gameplay/character/CharacterContent.h"
#include "gameplay/tools/ToolContent.h"
#include "world/BlockBaseList.h"

namespace {

struct Measure {
    double covered = 0;  // share of the picture the subject covers
    size_t colours = 0;  // distinct colours of the subject, a little coarsened
    int width = 0, height = 0;  // the subject's bounding box
};

Measure Measured(const engine::Texture2D& picture) {
    Measure m;
    std::set<int> colours;
    int x0 = picture.Width(), x1 = -1, y0 = picture.Height(), y1 = -1, covered = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const engine::Color32 c = picture.GetPixel(x, y);
            if (c.a < 128) continue;
            ++covered;
            colours.insert((c.r / 8) << 10 | (c.g / 8) << 5 | (c.b / 8));
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    m.covered = double(covered) / double(picture.Width() * picture.Height());
    m.colours = colours.size();
    m.width = x1 - x0 + 1;
    m.height = y1 - y0 + 1;
    return m;
}

// Pixels that are `colour` under some light between shadow and full.
int PixelsLit(const engine::Texture2D& picture, engine::Color32 colour) {
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const engine::Color32 c = picture.GetPixel(x, y);
            if (c.a < 128) continue;
            for (float k = 0.55f; k <= 1.001f; k += 0.01f)
                if (std::abs(c.r - colour.r * k) < 6 && std::abs(c.g - colour.g * k) < 6 &&
                    std::abs(c.b - colour.b * k) < 6) {
                    ++count;
                    break;
                }
        }
    return count;
}

class StorePictures : public contenttest::BundlesFixture {
protected:
    std::shared_ptr<engine::Texture2D> Picture(const std::string& productId) {
        return vg::Resources::Load<engine::Texture2D>("StoreThumb_" + productId + ".png", "windows");
    }
};

TEST_F(StorePictures, EveryCharacterIsDrawnFromItsOwnModel) {
    LoadBundles({"windows"});
    vg::CharacterContent::Register(rt);
    const auto& characters = vg::CharacterCatalogue::GetAllCharacterConfigurations();
    ASSERT_FALSE(characters.empty());
    std::vector<std::vector<engine::Color32>> seen;
    for (const auto& character : characters) {
        SCOPED_TRACE(character->CharacterId());
        std::shared_ptr<engine::Texture2D> picture;
        ASSERT_NO_THROW(picture = Picture(character->CharacterId()));
        ASSERT_TRUE(picture);
        const Measure m = Measured(*picture);
        EXPECT_GT(m.covered, 0.12) << "the figure hardly shows";
        EXPECT_LT(m.covered, 0.7) << "not a figure on a clear ground";
        EXPECT_GE(m.colours, 8u) << "a flat picture";
        EXPECT_GT(m.height, m.width) << "a standing figure is taller than wide";
        // The shirt the game's model wears, on the picture's body.
        engine::Entity* model = rt.Instantiate(character->ModelTemplate());
        ASSERT_NE(model, nullptr);
        engine::Entity* body = model->Find("Body/BodyMesh");
        ASSERT_TRUE(body && body->GetComponent<engine::MeshFilter>());
        const engine::Color32 shirt = body->GetComponent<engine::MeshFilter>()->mesh->colors.at(0);
        rt.DestroyImmediate(model);
        EXPECT_GT(PixelsLit(*picture, shirt), picture->Width() * picture->Height() / 50)
            << "the model's shirt colour is not on the picture";
        seen.push_back(picture->Pixels());
    }
    for (size_t i = 0; i < seen.size(); ++i)
        for (size_t j = i + 1; j < seen.size(); ++j) EXPECT_NE(seen[i], seen[j]) << i << " and " << j << " look the same";
}

TEST_F(StorePictures, EveryToolIsDrawnFromItsOwnModel) {
    LoadBundles({"windows"});
    vg::ToolContent::Register(rt);
    std::vector<std::vector<engine::Color32>> seen;
    for (const auto& tool : vg::ToolContent::Products()) {
        SCOPED_TRACE(tool.id);
        std::shared_ptr<engine::Texture2D> picture;
        ASSERT_NO_THROW(picture = Picture(tool.id));
        ASSERT_TRUE(picture);
        const Measure m = Measured(*picture);
        EXPECT_GT(m.covered, 0.08) << "the tool hardly shows";
        EXPECT_LT(m.covered, 0.8) << "not a tool on a clear ground";
        EXPECT_GE(m.colours, 6u) << "a flat picture";
        // A colour of the game's own model of the tool is on the picture.
        engine::Entity* model = rt.Instantiate(vg::ToolContent::ThirdPersonModel(tool.kind));
        ASSERT_NE(model, nullptr);
        int best = 0;
        for (auto* filter : model->GetComponentsInChildren<engine::MeshFilter>())
            if (filter->mesh && !filter->mesh->colors.empty())
                best = std::max(best, PixelsLit(*picture, filter->mesh->colors.front()));
        rt.DestroyImmediate(model);
        EXPECT_GT(best, picture->Width() * picture->Height() / 100) << "none of the model's colours is on the picture";
        seen.push_back(picture->Pixels());
    }
    for (size_t i = 0; i < seen.size(); ++i)
        for (size_t j = i + 1; j < seen.size(); ++j) EXPECT_NE(seen[i], seen[j]) << i << " and " << j << " look the same";
}

TEST_F(StorePictures, EveryBlockPackOnTheBoardHasACubeOfItsBlocksAndTheirLooks) {
    LoadBundles({"windows"});
    std::ifstream in(std::string(VG_EMBEDDED_DATA_DIR) + "/backend/catalogue.json");
    const auto catalogue = nlohmann::json::parse(in);
    const auto& packs = catalogue["itemBoard"]["blockPacks"];
    ASSERT_FALSE(packs.empty());
    const auto blocks = vg::Resources::Load<vg::BlockBaseList>("StoreBlocks.json", "windows");
    ASSERT_TRUE(blocks);
    ASSERT_TRUE(vg::Resources::Load<engine::Texture2D>("StoreAtlas.png", "windows"));
    std::vector<std::vector<engine::Color32>> seen;
    for (const auto& pack : packs) {
        const std::string id = pack.get<std::string>();
        SCOPED_TRACE(id);
        std::shared_ptr<engine::Texture2D> picture;
        ASSERT_NO_THROW(picture = Picture(id));
        ASSERT_TRUE(picture);
        const Measure m = Measured(*picture);
        // A cube seen from a corner fills much of its square, with its tiles' many colours.
        EXPECT_GT(m.covered, 0.4);
        EXPECT_LT(m.covered, 0.9);
        EXPECT_GE(m.colours, 24u) << "a flat picture";
        EXPECT_LT(std::abs(m.width - m.height), picture->Width() / 4) << "not a cube";
        seen.push_back(picture->Pixels());
        // The page's cube and icons: every block the offer grants has its record and icon.
        for (const auto& offer : catalogue["offers"]) {
            if (offer["id"] != id) continue;
            for (const auto& item : offer["items"]) {
                const std::string block = item["id"].get<std::string>();
                const vg::BlockBaseListItem* record = nullptr;
                for (const auto& candidate : blocks->ListOfItems())
                    if (candidate.BlockName() == block) record = &candidate;
                ASSERT_NE(record, nullptr) << block;
                auto icon = vg::Resources::Load<engine::Texture2D>(record->Icon(), "windows");
                ASSERT_TRUE(icon) << block;
                EXPECT_GE(Measured(*icon).colours, 2u) << block;
            }
        }
    }
    for (size_t i = 0; i < seen.size(); ++i)
        for (size_t j = i + 1; j < seen.size(); ++j) EXPECT_NE(seen[i], seen[j]) << i << " and " << j << " look the same";
}

}  // namespace
