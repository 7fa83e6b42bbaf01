#pragma once
// The ads controller. Until the ad network arrives the set-up goes to a replaceable handler;
// with none it does nothing.

#include <functional>

namespace vg {

class AdManager {
public:
    static void Setup() {
        if (SetupHandler()) SetupHandler()();
    }
    static std::function<void()>& SetupHandler() {
        static std::function<void()> handler;
        return handler;
    }
};

}  // namespace vg
