#pragma once
// Picture quality switches the renderer reads every frame. Main thread only.

namespace engine {

class QualitySettings {
public:
    // Multisampling of what cameras draw to the screen: 0 (off), 2, 4 or 8 samples. Other values
    // round down to one of those; the driver may give fewer (its maximum).
    static int AntiAliasing() { return _antiAliasing; }
    static void SetAntiAliasing(int samples);
    static void Reset() { _antiAliasing = 0; }

private:
    static inline int _antiAliasing = 0;
};

}  // namespace engine
