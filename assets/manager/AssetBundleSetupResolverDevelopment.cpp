/*
 * Loads the bundle host and version from a JSON settings file once, in the constructor, so the
 * getters only hand back stored strings. The default constructor delegates to the one that takes a
 * folder. Unreadable text, malformed JSON and a refused version each raise an `engine::Exception`
 * that names the path.
 */
#include "assets/manager/AssetBundleSetupResolverDevelopment.h"

#include <nlohmann/json.hpp>

#include "assets/PathSafety.h"
#include "engine/core/Exception.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/FileUtil.h"

namespace vg {

AssetBundleSetupResolverDevelopment::AssetBundleSetupResolverDevelopment()
    : AssetBundleSetupResolverDevelopment(engine::DataFolders::EmbeddedDataPath()) {}

AssetBundleSetupResolverDevelopment::AssetBundleSetupResolverDevelopment(const std::string& embeddedFolder) {
    const std::string path = embeddedFolder + "/" + kFileName;
    // A few lines of settings; anything larger is not one.
    auto text = engine::FileUtil::ReadText(path, 64 * 1024);
    if (!text) throw engine::Exception("Cannot read the bundle setup \"" + path + "\"");
    DevelopmentAssetBundleSetupConfiguration config;
    // A syntax error, an absent member or a member that is not a string all throw from the JSON
    // library here, and are turned into one exception type that carries the path.
    try {
        auto json = nlohmann::json::parse(*text);
        // Taken as written, with no slash added, so the file itself has to carry the trailing "/"
        // that the interface promises.
        config.Host = json.at("host").get<std::string>();
        config.Version = json.at("version").get<std::string>();
    } catch (const std::exception& e) {
        throw engine::Exception("Malformed bundle setup \"" + path + "\": " + e.what());
    }
    // The version becomes a folder name.
    if (!PathSafety::IsSafeFileName(config.Version))
        throw engine::Exception("Bundle setup \"" + path + "\" has an unsafe version \"" + config.Version +
                                "\"");
    _host = config.Host;
    _version = config.Version;
}

}  // namespace vg
