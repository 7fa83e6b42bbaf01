#pragma once
// Callbacks are always fired through these, so an unset callback is never an error.

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace vg {

struct ActionExtensions {
    template <class... Args, class... Given>
    static void Fire(const std::function<void(Args...)>& action, Given&&... args) {
        if (action) action(std::forward<Given>(args)...);
    }

    // A function callback: its result, or the default value of T when unset.
    template <class T>
    requires(!std::is_void_v<T>) static T Fire(const std::function<T()>& func) {
        if (func) return func();
        return T{};
    }
};

}  // namespace vg
