#pragma once
// Hooks around the bundle system's start and end; nothing to do on this platform yet.

namespace vg {

class AssetBundleManagerHelper {
public:
    static constexpr const char* kTag = "[AssetBundleManagerHelper] ";
    void Init() {}
    void DeInit() {}
};

}  // namespace vg
