/*
 * Keeps the regions in one static vector, built on first use, and hands out references into it. A
 * region's value is also its index there (0 is BR, 1 is US), and FromInt relies on that, so order
 * and values must change together.
 */
#include "assets/localization/Region.h"

#include <fmt/format.h>

namespace vg {

RegionNotSupportedException::RegionNotSupportedException(const std::string& region)
    : engine::Exception(fmt::format("Error - the region \"{}\" is not supported.", region)) {}

const std::vector<Region>& Region::Elements() {
    static const std::vector<Region> elements = {Region(0, "BR"), Region(1, "US")};
    return elements;
}

const Region& Region::Brazil() {
    return Elements()[0];
}
const Region& Region::UnitedStates() {
    return Elements()[1];
}

const Region& Region::FromString(const std::string& name) {
    // The match is exact, so "br" throws.
    for (const auto& r : Elements())
        if (r.Name() == name) return r;
    throw RegionNotSupportedException(name);
}

const Region& Region::FromInt(int value) {
    if (value < 0 || value >= static_cast<int>(Elements().size()))
        throw RegionNotSupportedException(std::to_string(value));
    return Elements()[static_cast<std::size_t>(value)];
}

}  // namespace vg
