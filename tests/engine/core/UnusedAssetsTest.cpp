// The engine's unloading of unused assets across the stores that registered an unloader.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/UnusedAssets.h"

namespace {

// A store that keeps assets and releases those only it holds.
struct Store {
    std::vector<std::shared_ptr<int>> assets;
    std::size_t Release() {
        std::size_t released = 0;
        for (auto it = assets.begin(); it != assets.end();) {
            if (it->use_count() == 1) {
                it = assets.erase(it);
                ++released;
            } else {
                ++it;
            }
        }
        return released;
    }
};

// An asset of one store that keeps an asset of another alive.
struct Holder {
    std::shared_ptr<int> held;
};

}  // namespace

TEST(UnusedAssets, ReleasesAcrossStoresUntilNothingIsLeftAndKeepsWhatIsHeld) {
    Store textures;
    std::vector<std::shared_ptr<Holder>> records;
    auto kept = std::make_shared<int>(1);
    textures.assets = {kept, std::make_shared<int>(2), std::make_shared<int>(3)};
    records.push_back(std::make_shared<Holder>(Holder{textures.assets[2]}));

    // The texture store is asked first: its held texture goes only on the second pass, once
    // the record holding it has gone.
    const int a = engine::UnusedAssets::AddUnloader([&] { return textures.Release(); });
    const int b = engine::UnusedAssets::AddUnloader([&] {
        std::size_t released = 0;
        for (auto it = records.begin(); it != records.end();) {
            if (it->use_count() == 1) {
                it = records.erase(it);
                ++released;
            } else {
                ++it;
            }
        }
        return released;
    });
    EXPECT_EQ(engine::UnusedAssets::Unload(), 3u) << "texture 2, the record, then texture 3";
    ASSERT_EQ(textures.assets.size(), 1u);
    EXPECT_EQ(textures.assets.front(), kept);
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(engine::UnusedAssets::Unload(), 0u);

    engine::UnusedAssets::RemoveUnloader(a);
    engine::UnusedAssets::RemoveUnloader(b);
    kept.reset();
    EXPECT_EQ(engine::UnusedAssets::Unload(), 0u) << "a removed store is never asked again";
    EXPECT_EQ(textures.assets.size(), 1u);
}
