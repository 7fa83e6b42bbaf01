/*
 * Works out where the shipped bundle lies for the current bundle version and takes the one text
 * asset from it, with both steps reporting into the same error string.
 */
#include "assets/localization/EmbeddedLocalization.h"

#include "assets/bundle/AssetBundle.h"
#include "assets/manager/AssetBundleSetupResolverFactory.h"
#include "engine/storage/DataFolders.h"

namespace vg {

std::shared_ptr<const LocalizationData> EmbeddedLocalization::Load(std::string& error) {
    const std::string version =
        AssetBundleSetupResolverFactory::CreateAssetBundleSetupResolver()->GetAssetBundleVersion();
    // Version "7" gives a path ending in "/EmbeddedAssetBundles/7/localization-common".
    const std::string path =
        engine::DataFolders::EmbeddedDataPath() + "/EmbeddedAssetBundles/" + version + "/" + kBundleName;
    auto bundle = AssetBundle::LoadFromFile(path, kBundleName, error);
    if (!bundle) return nullptr;
    return bundle->LoadAsset<LocalizationData>(kAssetName, &error);
}

}  // namespace vg
