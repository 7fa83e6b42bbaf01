// The platform level the video panels check, from the device information's sdkVersion: a whole
// number is the level and is kept; any other text (the desktop's placeholder, a failed native
// read) is not reported, and a failed read is asked again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/device/DevicePlatformLevel.h"

namespace {

using vg::DevicePlatformLevel;

class ScriptedDevice : public vg::IVelkoDeviceInfoExtractor {
public:
    explicit ScriptedDevice(std::vector<std::string> answers) : _answers(std::move(answers)) {}
    vg::VelkoDeviceInfo Extract() override {
        vg::VelkoDeviceInfo info;
        info.sdkVersion = _answers.at(std::min(reads, _answers.size() - 1));
        ++reads;
        return info;
    }
    size_t reads = 0;

private:
    std::vector<std::string> _answers;
};

TEST(DevicePlatformLevel, AWholeNumberIsTheLevelAnyOtherTextIsNotReported) {
    struct Case {
        const char* text;
        int level;
    };
    for (const Case& c : {Case{"16", 16}, Case{"33", 33}, Case{" 21\n", 21}, Case{"sdkVersion", -1}, Case{"", -1},
                          Case{"16a", -1}, Case{"4.1", -1}, Case{"0", -1}, Case{"-5", -1},
                          Case{"99999999999999", -1}})
        EXPECT_EQ(DevicePlatformLevel::Parse(c.text), c.level) << '"' << c.text << '"';
}

TEST(DevicePlatformLevel, AReportedLevelIsReadOnceAndAFailedReadIsAskedAgain) {
    auto device = std::make_shared<ScriptedDevice>(std::vector<std::string>{"", "16", "30"});
    const DevicePlatformLevel level(device);
    EXPECT_EQ(level(), -1) << "the failed read";
    EXPECT_EQ(level(), 16);
    EXPECT_EQ(level(), 16);
    // Copies (the video panels' callback holds one) share what was read.
    const DevicePlatformLevel copy = level;
    EXPECT_EQ(copy(), 16);
    EXPECT_EQ(device->reads, 2u);
}

}  // namespace
