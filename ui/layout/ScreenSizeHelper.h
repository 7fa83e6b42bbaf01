#pragma once
// The device's physical screen size.

namespace vg {

class ScreenSizeHelper {
public:
    // The diagonal in inches. Never endless: a device without a density gets the platform's
    // default one, and a zero density still reads as 0 here.
    static float DeviceDiagonalSizeInInches();
};

}  // namespace vg
