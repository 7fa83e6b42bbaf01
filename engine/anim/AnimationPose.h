#pragma once
// Blends weighted clip samples into property values and writes them to an entity tree.
// An entry (v, w) means "w of the way from the property's present value to v", so a partly
// weighted layer or fade leaves the rest of the present value in place.

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"

namespace engine {

class AnimationPose {
public:
    // Adds the clip at clip time `time` with `weight` to the layer being gathered.
    void AddClip(const AnimationClip& clip, float time, float weight);
    // Folds the gathered layer over what lies below with the layer's weight.
    void EndLayer(float layerWeight);
    // Writes every blended value under root, then forgets them (the euler memory stays).
    void Apply(Entity& root);
    void Clear();
    bool Empty() const { return _final.empty() && _layer.empty(); }

    // Sends an event to every receiver on the entity; false when none took it.
    static bool DispatchEvent(Entity& entity, const AnimationEvent& event);

private:
    struct Sum {
        float weighted = 0;
        float weight = 0;
    };
    struct Entry {
        float value = 0;
        float weight = 0;
    };
    using Key = std::tuple<std::string, int, std::string>;  // path, property, channel
    std::map<Key, Sum> _layer;
    std::map<Key, Entry> _final;

    // Euler angles this pose last wrote per entity, so that animating one axis keeps the
    // others as written instead of decoding them again from the quaternion.
    struct EulerMemory {
        Ref<Entity> entity;
        Vector3 euler{0, 0, 0};
        Quaternion written{1, 0, 0, 0};
    };
    std::vector<EulerMemory> _eulers;
    Vector3 CurrentEuler(Entity& entity);
    void RememberEuler(Entity& entity, const Vector3& euler);
};

}  // namespace engine
