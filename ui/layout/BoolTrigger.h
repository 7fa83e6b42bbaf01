#pragma once
// A one-shot flag: reading it gives what was written and clears it.

namespace vg {

class BoolTrigger {
public:
    bool Value() {
        bool v = state;
        state = false;
        return v;
    }
    void SetValue(bool value) { state = value; }

    bool state = false;
};

}  // namespace vg
