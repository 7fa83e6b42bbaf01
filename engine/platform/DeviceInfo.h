#pragma once
// What the game needs to know about the device to pick its detail level: shader level,
// processors, memory. Values are read once from the system (and from the GL context when one
// is current); tests replace any of them. A value the device does not report reads as -1.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DeviceInfo {
public:
    struct Values {
        std::optional<bool> isMobilePlatform;
        std::optional<int> graphicsShaderLevel;
        std::optional<int> processorCount;
        std::optional<int> processorFrequencyMHz;
        std::optional<int> systemMemoryMB;
        std::optional<int> graphicsMemoryMB;
    };

    // Android (the phone build); false on the desktop.
    static bool IsMobilePlatform();
    // 30 for GLES 2, 35 for GLES 3.0, 45 for 3.1, 50 for 3.2; -1 without a GL context.
    static int GraphicsShaderLevel();
    static int ProcessorCount();
    static int ProcessorFrequencyMHz();
    static int SystemMemoryMB();
    static int GraphicsMemoryMB();

    // Overrides win over what the device reports; unset members keep the device's values.
    static void SetOverrides(Values values);
    static void ClearOverrides();

    // Parsers of the system texts (exposed for tests).
    static int ShaderLevelFromGlVersion(std::string_view glVersion);
    static int MaxCpuInfoMHz(std::string_view cpuinfo);
    static int MemTotalMB(std::string_view meminfo);

private:
    static Values& Overrides();
};

}  // namespace engine
