#pragma once
// The named virtual axes and buttons registry: on-screen controls write, gameplay reads.
// Reading or writing a name that is not registered registers it, so a control and its reader
// may come up in either order. Main thread only.

#include <string>
#include <string_view>

#include "engine/input/VirtualAxis.h"
#include "engine/input/VirtualButton.h"

namespace engine {

class VirtualInput {
public:
    // False (and an error line) when the name is taken.
    static bool RegisterVirtualAxis(std::string_view name);
    static bool RegisterVirtualButton(std::string_view name);
    static void UnRegisterVirtualAxis(std::string_view name);
    static void UnRegisterVirtualButton(std::string_view name);
    static bool AxisExists(std::string_view name);
    static bool ButtonExists(std::string_view name);
    // Valid until the name is unregistered or the registry reset.
    static VirtualAxis& VirtualAxisReference(std::string_view name);
    static VirtualButton& VirtualButtonReference(std::string_view name);

    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    static void SetAxis(std::string_view name, float value);
    static void SetAxisPositive(std::string_view name) { SetAxis(name, 1); }
    static void SetAxisNegative(std::string_view name) { SetAxis(name, -1); }
    static void SetAxisZero(std::string_view name) { SetAxis(name, 0); }

    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    static void SetButtonDown(std::string_view name);
    static void SetButtonUp(std::string_view name);

    static void Reset();
};

}  // namespace engine
