#pragma once
// A multicast event without arguments. Add returns a token for Remove; listeners added or removed
// while it is raised take effect from the next Raise.

#include <functional>
#include <utility>
#include <vector>

namespace vg {

class MotorEvent {
public:
    using Token = int;

    Token Add(std::function<void()> listener) {
        _listeners.emplace_back(++_lastToken, std::move(listener));
        return _lastToken;
    }
    void Remove(Token token) {
        std::erase_if(_listeners, [token](const auto& l) { return l.first == token; });
    }
    void Clear() { _listeners.clear(); }
    bool Empty() const { return _listeners.empty(); }

    void Raise() const {
        auto listeners = _listeners;
        for (auto& [token, listener] : listeners)
            if (listener) listener();
    }

private:
    std::vector<std::pair<Token, std::function<void()>>> _listeners;
    Token _lastToken = 0;
};

}  // namespace vg
