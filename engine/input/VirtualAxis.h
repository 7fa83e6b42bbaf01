#pragma once
// A named axis that on-screen controls (the joystick) drive and gameplay reads.

#include <string>
#include <utility>

namespace engine {

class VirtualAxis {
public:
    explicit VirtualAxis(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void Update(float value) { _value = value; }
    float GetValue() const { return _value; }
    // Rounded to -1, 0 or 1, as a digital control would give it.
    float GetValueRaw() const { return _value > 0 ? 1.0f : (_value < 0 ? -1.0f : 0.0f); }

private:
    std::string _name;
    float _value = 0;
};

}  // namespace engine
