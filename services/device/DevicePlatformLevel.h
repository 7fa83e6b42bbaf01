#pragma once
// The device's platform level (the Android SDK level) as the device information reports it: its
// sdkVersion text read as a whole number. Read once and kept; until the device reports a number
// (the desktop's placeholder text, a failed native read, which is asked again next time) the
// level is -1, not reported.

#include <memory>
#include <string>

#include "services/device/VelkoDeviceInfo.h"

namespace vg {

class DevicePlatformLevel {
public:
    explicit DevicePlatformLevel(std::shared_ptr<IVelkoDeviceInfoExtractor> extractor)
        : _extractor(std::move(extractor)), _level(std::make_shared<int>(-1)) {}

    int operator()() const;
    // A whole positive number, spaces round it allowed; -1 for any other text.
    static int Parse(const std::string& sdkVersion);

private:
    std::shared_ptr<IVelkoDeviceInfoExtractor> _extractor;
    std::shared_ptr<int> _level;  // shared by the copies a callback holder makes
};

}  // namespace vg
