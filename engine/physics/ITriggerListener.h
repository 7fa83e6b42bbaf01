#pragma once

namespace engine {

class Collider;

// Components that implement this hear about trigger overlaps of colliders on their entity;
// `other` is the collider on the other side of the pair.
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace engine
