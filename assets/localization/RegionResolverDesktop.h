#pragma once
// The desktop has no region plugin: it answers empty, so the region follows the system language.

#include "assets/localization/IRegionResolver.h"

namespace vg {

class RegionResolverDesktop : public IRegionResolver {
public:
    std::string RetrieveDeviceLocationCode() override { return {}; }
};

}  // namespace vg
