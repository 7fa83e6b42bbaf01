#pragma once
// The hidden -> showing -> shown -> hiding cycle every state-driven panel uses (values 0..3).
// A transition may be reversed half-way; asking for the current state is refused.

namespace vg {

struct UiVisibilityCycle {
    template <class TEnum>
    static constexpr bool CanChange(TEnum current, TEnum next) {
        int from = static_cast<int>(current);
        int to = static_cast<int>(next);
        switch (from) {
            case 0:
                return to == 1;
            case 1:
                return to == 2 || to == 3;
            case 2:
                return to == 3;
            case 3:
                return to == 0 || to == 1;
            default:
                return false;
        }
    }
};

}  // namespace vg
