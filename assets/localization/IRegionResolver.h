#pragma once
// Asks the device for its region code ("BR", "US", ...); empty when it gives none.

#include <string>

namespace vg {

class IRegionResolver {
public:
    virtual ~IRegionResolver() = default;
    virtual std::string RetrieveDeviceLocationCode() = 0;
};

}  // namespace vg
