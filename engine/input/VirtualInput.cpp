/*
 * Keeps the named axes and buttons in two process-wide maps and forwards reads and writes to them.
 * The getters and setters go through the Reference functions, which create an entry on first use.
 * Only the Register functions report a name that is already taken.
 */
#include "engine/input/VirtualInput.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The transparent std::less<> lets find take a string_view without building a string. Map nodes
// stay in place as others come and go, which keeps the references handed out valid.
struct Registry {
    std::map<std::string, VirtualAxis, std::less<>> axes;
    std::map<std::string, VirtualButton, std::less<>> buttons;
};

Registry& Reg() {
    static Registry registry;
    return registry;
}

}  // namespace

bool VirtualInput::RegisterVirtualAxis(std::string_view name) {
    // try_emplace leaves an existing axis untouched, so a refused registration does not lose its
    // current value.
    auto [it, added] = Reg().axes.try_emplace(std::string(name), std::string(name));
    if (!added) Log::Error("There is already a virtual axis named " + std::string(name) + " registered.");
    return added;
}

bool VirtualInput::RegisterVirtualButton(std::string_view name) {
    auto [it, added] = Reg().buttons.try_emplace(std::string(name), std::string(name));
    if (!added) Log::Error("There is already a virtual button named " + std::string(name) + " registered.");
    return added;
}

void VirtualInput::UnRegisterVirtualAxis(std::string_view name) {
    auto& axes = Reg().axes;
    // Removing an unknown name does nothing.
    if (auto it = axes.find(name); it != axes.end()) axes.erase(it);
}

void VirtualInput::UnRegisterVirtualButton(std::string_view name) {
    auto& buttons = Reg().buttons;
    if (auto it = buttons.find(name); it != buttons.end()) buttons.erase(it);
}

// Only looks the name up; unlike GetAxis, asking does not create it.
bool VirtualInput::AxisExists(std::string_view name) {
    return Reg().axes.find(name) != Reg().axes.end();
}

bool VirtualInput::ButtonExists(std::string_view name) {
    return Reg().buttons.find(name) != Reg().buttons.end();
}

VirtualAxis& VirtualInput::VirtualAxisReference(std::string_view name) {
    auto& axes = Reg().axes;
    auto it = axes.find(name);
    // A new axis starts at 0, so a reader that comes before its control sees a centred axis.
    if (it == axes.end()) it = axes.try_emplace(std::string(name), std::string(name)).first;
    return it->second;
}

VirtualButton& VirtualInput::VirtualButtonReference(std::string_view name) {
    auto& buttons = Reg().buttons;
    auto it = buttons.find(name);
    // A new button starts unpressed.
    if (it == buttons.end()) it = buttons.try_emplace(std::string(name), std::string(name)).first;
    return it->second;
}

float VirtualInput::GetAxis(std::string_view name) {
    return VirtualAxisReference(name).GetValue();
}
float VirtualInput::GetAxisRaw(std::string_view name) {
    return VirtualAxisReference(name).GetValueRaw();
}
void VirtualInput::SetAxis(std::string_view name, float value) {
    VirtualAxisReference(name).Update(value);
}

bool VirtualInput::GetButton(std::string_view name) {
    return VirtualButtonReference(name).GetButton();
}
bool VirtualInput::GetButtonDown(std::string_view name) {
    return VirtualButtonReference(name).GetButtonDown();
}
bool VirtualInput::GetButtonUp(std::string_view name) {
    return VirtualButtonReference(name).GetButtonUp();
}
void VirtualInput::SetButtonDown(std::string_view name) {
    VirtualButtonReference(name).Pressed();
}
void VirtualInput::SetButtonUp(std::string_view name) {
    VirtualButtonReference(name).Released();
}

// Values and press history go along with the names; a control that writes afterwards by name
// starts a fresh entry.
void VirtualInput::Reset() {
    Reg() = Registry{};
}

}  // namespace engine
