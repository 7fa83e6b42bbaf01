/*
 * Gathers weighted curve samples, blends them layer by layer and writes the result to an entity
 * tree. AddClip sums samples into the open layer, EndLayer folds that layer over the ones before
 * it, and Apply writes and forgets the outcome. Layers must therefore be ended from the bottom up,
 * before Apply. Values are keyed by path, property and channel, so clips that drive the same
 * property meet in one sum.
 */
#include "engine/anim/AnimationPose.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatedProperties.h"
#include "engine/anim/IAnimationEventReceiver.h"

namespace engine {
namespace {

// The absolute value makes q and -q equal, as both are the same rotation. Unit quaternions within
// roughly 0.16 degrees of each other pass.
bool SameRotation(const Quaternion& a, const Quaternion& b) {
    return std::abs(glm::dot(a, b)) > 1 - 1e-6f;
}

// Full weight returns the value itself, so no rounding from the current value creeps in.
float Mix(float current, const float value, float weight) {
    return weight >= 1 ? value : current + (value - current) * weight;
}

}  // namespace

void AnimationPose::AddClip(const AnimationClip& clip, float time, float weight) {
    if (weight <= 0) return;
    for (const auto& c : clip.curves) {
        // A curve without keys adds no weight, so it does not pull the property towards a default.
        if (c.curve.Length() == 0) continue;
        Key key{c.binding.path, static_cast<int>(c.binding.property), c.binding.channel};
        Sum& s = _layer[key];
        s.weighted += c.curve.Evaluate(time) * weight;
        s.weight += weight;
    }
}

void AnimationPose::EndLayer(float layerWeight) {
    layerWeight = std::clamp(layerWeight, 0.0f, 1.0f);
    for (const auto& [key, sum] : _layer) {
        if (sum.weight <= 0) continue;
        // The weighted mean of the clips: 4 at weight 0.25 and 8 at 0.75 give 7. A total weight
        // below 1 does not shrink the value; it lowers the influence worked out next.
        float value = sum.weighted / sum.weight;
        float a = std::min(sum.weight, 1.0f) * layerWeight;
        if (a <= 0) continue;
        auto it = _final.find(key);
        if (it == _final.end()) {
            _final[key] = {value, a};
            continue;
        }
        Entry& below = it->second;
        // Gives the same result as applying the two entries one after the other. Below (10, 0.5)
        // and above (20, 0.5) become weight 0.75 and value 16.67, which takes a present value of 0
        // to 12.5, just as 0 to 5 to 12.5 would.
        float w = 1 - (1 - below.weight) * (1 - a);
        below.value = w > 0 ? (below.value * below.weight * (1 - a) + value * a) / w : value;
        below.weight = w;
    }
    _layer.clear();
}

void AnimationPose::Clear() {
    _layer.clear();
    _final.clear();
}

// Uses the remembered angles only while the entity still has the rotation written with them. If
// something else has turned it since, the angles are decoded from the quaternion.
Vector3 AnimationPose::CurrentEuler(Entity& entity) {
    const Quaternion now = entity.GetTransform().LocalRotation();
    for (auto& m : _eulers)
        if (m.entity.Get() == &entity && SameRotation(m.written, now)) return m.euler;
    return entity.GetTransform().LocalEulerAngles();
}

void AnimationPose::RememberEuler(Entity& entity, const Vector3& euler) {
    // Drops entities that are gone, so the list does not grow with destroyed ones.
    std::erase_if(_eulers, [](const EulerMemory& m) { return !m.entity; });
    Quaternion written = entity.GetTransform().LocalRotation();
    for (auto& m : _eulers)
        if (m.entity.Get() == &entity) {
            m.euler = euler;
            m.written = written;
            return;
        }
    _eulers.push_back({Ref<Entity>(&entity), euler, written});
}

void AnimationPose::Apply(Entity& root) {
    // A layer the caller left open counts with full weight.
    if (!_layer.empty()) EndLayer(1);
    Ref<Entity> rootRef(&root);
    // Taken out first: a setter or an OnEnable may sample again.
    std::map<Key, Entry> values = std::move(_final);
    // A moved-from map has no guaranteed content, so it is emptied explicitly.
    _final.clear();
    // Entries are sorted by path, so each entity's values are written together.
    auto it = values.begin();
    while (it != values.end() && rootRef) {
        const std::string& path = std::get<0>(it->first);
        auto end = it;
        while (end != values.end() && std::get<0>(end->first) == path) ++end;
        // A path that finds no entity skips its own values only; the other paths are still
        // written.
        Entity* target = path.empty() ? &root : root.Find(path);
        if (!target) {
            it = end;
            continue;
        }
        Ref<Entity> targetRef(target);
        Transform& tr = target->GetTransform();
        // Starts from the present vectors, so axes without a curve are written back unchanged.
        Vector3 position = tr.LocalPosition(), scale = tr.LocalScale();
        Vector3 euler{0, 0, 0};
        bool moved = false, scaled = false, rotated = false;
        std::vector<std::pair<std::string, Entry>> floats;
        const Entry* active = nullptr;
        for (auto e = it; e != end; ++e) {
            auto property = static_cast<AnimatedProperty>(std::get<1>(e->first));
            const Entry& entry = e->second;
            switch (property) {
                case AnimatedProperty::LocalPositionX:
                case AnimatedProperty::LocalPositionY:
                case AnimatedProperty::LocalPositionZ: {
                    int axis =
                        static_cast<int>(property) - static_cast<int>(AnimatedProperty::LocalPositionX);
                    position[axis] = Mix(position[axis], entry.value, entry.weight);
                    moved = true;
                    break;
                }
                case AnimatedProperty::LocalEulerX:
                case AnimatedProperty::LocalEulerY:
                case AnimatedProperty::LocalEulerZ: {
                    // Only the first euler axis reads the present angles. The later ones build on
                    // the same vector, or they would undo the axes already mixed.
                    if (!rotated) euler = CurrentEuler(*target);
                    int axis = static_cast<int>(property) - static_cast<int>(AnimatedProperty::LocalEulerX);
                    euler[axis] = Mix(euler[axis], entry.value, entry.weight);
                    rotated = true;
                    break;
                }
                case AnimatedProperty::LocalScaleX:
                case AnimatedProperty::LocalScaleY:
                case AnimatedProperty::LocalScaleZ: {
                    int axis = static_cast<int>(property) - static_cast<int>(AnimatedProperty::LocalScaleX);
                    scale[axis] = Mix(scale[axis], entry.value, entry.weight);
                    scaled = true;
                    break;
                }
                case AnimatedProperty::Active:
                    active = &entry;
                    break;
                case AnimatedProperty::Float:
                    floats.emplace_back(std::get<2>(e->first), entry);
                    break;
            }
        }
        if (moved) tr.SetLocalPosition(position);
        if (scaled) tr.SetLocalScale(scale);
        if (rotated) {
            tr.SetLocalEulerAngles(euler);
            // Must follow the write, because it reads the resulting rotation back from the
            // transform.
            RememberEuler(*target, euler);
        }
        if (!floats.empty()) {
            auto* props = target->GetComponent<AnimatedProperties>();
            if (!props) props = target->AddComponent<AnimatedProperties>();
            for (const auto& [channel, entry] : floats) {
                // A channel with no value yet falls back to the target, so it starts there even at
                // partial weight.
                float current = props->GetOr(channel, entry.value);
                props->Set(channel, Mix(current, entry.value, entry.weight));
                if (!targetRef || !rootRef) break;  // a setter tore the tree down
            }
        }
        // Activation last: it may run other components' OnEnable or OnDisable.
        if (active && targetRef) {
            float current = target->ActiveSelf() ? 1.0f : 0.0f;
            // An active entity with a curve value of 0 at weight 0.4 mixes to 0.6 and stays
            // active; at weight 0.5 it reaches 0.5 and is switched off.
            bool on = Mix(current, active->value, active->weight) > 0.5f;
            if (on != target->ActiveSelf()) target->SetActive(on);
        }
        it = end;
    }
}

bool AnimationPose::DispatchEvent(Entity& entity, const AnimationEvent& event) {
    bool taken = false;
    // The receivers are collected as Refs first, since a handler may add or destroy components and
    // upset a direct walk over them.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : entity.Components())
        if (dynamic_cast<IAnimationEventReceiver*>(c.get())) receivers.emplace_back(c.get());
    for (auto& ref : receivers) {
        Component* c = ref.Get();
        if (!c || c->IsDestroyPending()) continue;
        // The call stands on the right of |=, so later receivers still get the event after one has
        // taken it.
        if (auto* receiver = dynamic_cast<IAnimationEventReceiver*>(c))
            taken |= receiver->OnAnimationEvent(event);
    }
    return taken;
}

}  // namespace engine
