/*
 * Gives the caller ownership of a new resolver, whose empty answer makes GetRegion fall back.
 */
#include "assets/localization/RegionResolverFactory.h"

#include "assets/localization/RegionResolverDesktop.h"

namespace vg {

std::unique_ptr<IRegionResolver> RegionResolverFactory::CreateRegionResolver() {
    return std::make_unique<RegionResolverDesktop>();
}

}  // namespace vg
