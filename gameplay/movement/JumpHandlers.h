#pragma once
// The jump listeners of a vertical movement: each kept once, called in registration order from a
// copy, so a listener may unregister itself.

#include <algorithm>
#include <vector>

#include "gameplay/motor/IJumpListener.h"

namespace vg {

class JumpHandlers {
public:
    void Add(IJumpListener* listener) {
        if (listener && std::find(_listeners.begin(), _listeners.end(), listener) == _listeners.end())
            _listeners.push_back(listener);
    }
    void Remove(IJumpListener* listener) { std::erase(_listeners, listener); }
    size_t Count() const { return _listeners.size(); }
    void Fire() const {
        auto copy = _listeners;
        for (IJumpListener* l : copy) l->OnJump();
    }

private:
    std::vector<IJumpListener*> _listeners;
};

}  // namespace vg
