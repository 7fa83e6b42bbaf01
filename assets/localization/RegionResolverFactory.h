#pragma once

#include <memory>

#include "assets/localization/IRegionResolver.h"

namespace vg {

class RegionResolverFactory {
public:
    // The platform's resolver (the desktop stand-in here; the Android bridge joins later).
    static std::unique_ptr<IRegionResolver> CreateRegionResolver();
};

}  // namespace vg
