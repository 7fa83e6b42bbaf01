#pragma once
// The device's ad network through the native bridge. The native side keeps the network's ad
// objects by a handle the game gives them, and queues what the network reports, on whatever
// thread it reports, as lines "handle<TAB>event<TAB>detail" (handle 0 is the initialisation,
// whose detail lists "adapter:1" or "adapter:0" separated by commas). The controller takes
// them on the main thread once per frame (Poll) and puts each through its queue like any
// other network's callback.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/platform/PluginAndroid.h"
#include "services/ads/AdNetwork.h"

namespace vg {

class AdNetworkAndroid : public IAdNetwork {
public:
    static constexpr const char* ClassName = "AdNetworkPluginEngineInterface";
    enum Kind : int32_t { Interstitial = 0, Banner = 1, Rewarded = 2 };

    AdNetworkAndroid();
    void Initialize(std::function<void(const AdNetworkInitStatus&)> onComplete) override;
    std::unique_ptr<IAdObject> MakeInterstitial(const std::string& unitId, AdObjectCallbacks callbacks) override;
    std::unique_ptr<IAdObject> MakeRewarded(const std::string& unitId, AdObjectCallbacks callbacks) override;
    std::unique_ptr<IAdObject> MakeBanner(const std::string& unitId, int width, int height, int position,
                                          AdObjectCallbacks callbacks) override;
    void Poll() override;

    // One event line; false when it is not one.
    bool Dispatch(const std::string& line);

private:
    struct Shared;
    std::unique_ptr<IAdObject> Make(Kind kind, const std::string& unitId, AdObjectCallbacks callbacks, int width,
                                    int height, int position);
    std::shared_ptr<Shared> _shared;
};

}  // namespace vg
