/*
 * Checks how device facts are parsed from given texts, and that overrides replace single facts
 * until they are cleared.
 */
#include <gtest/gtest.h>

#include "engine/platform/DeviceInfo.h"

namespace {

using engine::DeviceInfo;

TEST(DeviceInfo, ShaderLevelFromTheGlVersion) {
    struct Case {
        const char* version;
        int level;
    };
    // Both "OpenGL ES 3.1" and a bare "4.1" are understood and give 45; a text with no version
    // number gives -1.
    const Case cases[] = {
        {"OpenGL ES 2.0 Mesa 22.3.6", 30},
        {"OpenGL ES 3.0 Mesa 22.3.6", 35},
        {"OpenGL ES 3.1 V@0502", 45},
        {"OpenGL ES 3.2 NVIDIA 525", 50},
        {"4.6 (Core Profile) Mesa", 50},
        {"4.1 Metal", 45},
        {"3.3 (Core Profile)", 35},
        {"", -1},
        {"OpenGL ES", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeviceInfo::ShaderLevelFromGlVersion(c.version), c.level) << c.version;
}

TEST(DeviceInfo, ParsesTheSystemTexts) {
    // The highest readable clock wins and loses its fraction: 2400.512 gives 2400. The garbage
    // line is passed over.
    EXPECT_EQ(DeviceInfo::MaxCpuInfoMHz("processor\t: 0\ncpu MHz\t\t: 1800.000\nprocessor\t: 1\n"
                                        "cpu MHz\t\t: 2400.512\ncpu MHz\t\t: garbage\n"),
              2400);
    EXPECT_EQ(DeviceInfo::MaxCpuInfoMHz("processor : 0\nBogoMIPS : 38.40\n"), -1);  // phones list none
    // Kilobytes are divided by 1024 and rounded down: 3906252 / 1024 is about 3814.7, so 3814.
    EXPECT_EQ(DeviceInfo::MemTotalMB("MemTotal:        3906252 kB\nMemFree:          120000 kB\n"), 3814);
    EXPECT_EQ(DeviceInfo::MemTotalMB(""), -1);
}

TEST(DeviceInfo, OverridesWinAndClearBackToTheDevice) {
    // Read before overriding, to compare with after the clear.
    const int processors = DeviceInfo::ProcessorCount();
    EXPECT_GT(processors, 0);
    EXPECT_GT(DeviceInfo::SystemMemoryMB(), 0);
    EXPECT_FALSE(DeviceInfo::IsMobilePlatform());
    EXPECT_EQ(DeviceInfo::GraphicsShaderLevel(), -1);  // no GL context here
    DeviceInfo::SetOverrides({.isMobilePlatform = true, .processorCount = 3});
    EXPECT_TRUE(DeviceInfo::IsMobilePlatform());
    EXPECT_EQ(DeviceInfo::ProcessorCount(), 3);
    EXPECT_GT(DeviceInfo::SystemMemoryMB(), 0);  // not overridden
    // Overrides are static state and would otherwise reach later tests.
    DeviceInfo::ClearOverrides();
    EXPECT_EQ(DeviceInfo::ProcessorCount(), processors);
    EXPECT_FALSE(DeviceInfo::IsMobilePlatform());
}

}  // namespace
