#pragma once
// Loads a bundle synchronously from folder + name.

#include "assets/loading/AssetBundleLoader.h"

namespace vg {

class FileAssetBundleLoader : public AssetBundleLoader {
public:
    FileAssetBundleLoader(std::string name, std::string folder);

    void Start() override;
    bool IsDone() override { return _isDone; }
    float GetProgress() override { return _isDone ? 1.f : 0.f; }
    // The reason a present file was refused (damaged, unsafe name); empty for a missing file,
    // which shows as a loader without a bundle.
    std::string GetError() override { return _error; }
    std::shared_ptr<AssetBundle> GetAssetBundle() override { return _assetBundle; }
    void Cleanup() override {}

    const std::string& FilePath() const { return _filePath; }

private:
    std::string _filePath;
    std::string _error;
    bool _isDone = false;
};

}  // namespace vg
