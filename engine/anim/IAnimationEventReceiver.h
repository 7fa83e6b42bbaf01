#pragma once
// Components that take animation events implement this; the animators call it on every
// component of their entity for each event a clip passes.

#include <functional>
#include <map>
#include <string>

#include "engine/anim/AnimationEvent.h"

namespace engine {

class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    // True when this receiver has an operation of the event's name (and ran it).
    virtual bool OnAnimationEvent(const AnimationEvent& event) = 0;
};

// A table of named operations, for receivers that bind event names to their own methods.
class AnimationEventOperations {
public:
    using Operation = std::function<void(const AnimationEvent&)>;
    void Add(std::string name, Operation operation) { _operations[std::move(name)] = std::move(operation); }
    void Remove(const std::string& name) { _operations.erase(name); }
    bool Invoke(const AnimationEvent& event) const {
        auto it = _operations.find(event.functionName);
        if (it == _operations.end()) return false;
        Operation op = it->second;  // the operation may rebind itself
        op(event);
        return true;
    }

private:
    std::map<std::string, Operation> _operations;
};

}  // namespace engine
