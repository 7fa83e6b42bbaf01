/*
 * Answers a fixed code, so LocationProvider::GetRegion never needs its system language fallback.
 */
#pragma once

#include "assets/localization/IRegionResolver.h"

namespace vg {

class RegionResolverEditor : public IRegionResolver {
public:
    std::string RetrieveDeviceLocationCode() override { return "BR"; }
};

}  // namespace vg
