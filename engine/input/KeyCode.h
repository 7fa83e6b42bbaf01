#pragma once
// The keys the game reads. Mouse buttons are keys too, so they follow the same frame rules.

#include <cstddef>

namespace engine {

enum class KeyCode : int {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Space,
    Return,
    Backspace,
    Tab,
    Escape,  // the device back key on Android
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    Mouse0,
    Mouse1,
    Mouse2,
    Count
};

inline constexpr size_t kKeyCodeCount = static_cast<size_t>(KeyCode::Count);

}  // namespace engine
