#pragma once
// The global shader level-of-detail limit. The store's windows lower it to 300 while they are
// shown (their previews use the cheap shader forms) and put the previous value back when they
// close.

namespace vg {

struct ShaderLevelOfDetail {
    static constexpr int StoreWindowsLimit = 300;
    static constexpr int Unlimited = 1000000;

    static int& GlobalMaximumLod() {
        static int value = Unlimited;
        return value;
    }
};

// Lowers the limit once the opening transition has ended; puts the remembered value back when
// the window is destroyed (only when it was lowered).
class DetailWindowLod {
public:
    void Lower() {
        if (_lowered) return;
        _lastMaximumLod = ShaderLevelOfDetail::GlobalMaximumLod();
        ShaderLevelOfDetail::GlobalMaximumLod() = ShaderLevelOfDetail::StoreWindowsLimit;
        _lowered = true;
    }
    void Restore() {
        if (!_lowered) return;
        ShaderLevelOfDetail::GlobalMaximumLod() = _lastMaximumLod;
        _lowered = false;
    }

private:
    int _lastMaximumLod = ShaderLevelOfDetail::Unlimited;
    bool _lowered = false;
};

}  // namespace vg
