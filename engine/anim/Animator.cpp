/*
 * Plays an animator controller: it holds parameter values and, per layer, a current state and
 * perhaps a next one being faded in. The runtime data is built from the controller on first use
 * and again when another controller is assigned. Each Update advances the states, starts
 * transitions whose conditions hold, samples the clips into the pose and then sends the events it
 * passed. Setters such as SetTrigger only store values, which the next Update reads. Play and
 * CrossFade change the layers directly, but the entity shows it only after the next sampling.
 */
#include "engine/anim/Animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// A state without a clip (or with an empty one) counts time against one second.
constexpr float kEmptyStateLength = 1;
}  // namespace

// Parameters and states are looked up by this hash of the name's bytes. The unsigned 32-bit
// arithmetic wraps by design, and the result may be negative as an int.
int Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

bool Animator::EnsureBuilt() const {
    // Compares pointers, so a change made inside the same controller goes unnoticed until Rebind.
    // Returns false when there is no controller.
    if (_built != controller) Build();
    return _built != nullptr;
}

void Animator::Build() const {
    _built = controller;
    _parameters.clear();
    _layers.clear();
    if (!controller) return;
    for (const auto& p : controller->parameters) {
        Parameter v;
        v.name = p.name;
        v.hash = StringToHash(p.name);
        v.type = p.type;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        // A trigger starts unset whatever its default says, so no transition fires from it before
        // SetTrigger.
        v.b = p.type == AnimatorParameterType::Trigger ? false : p.defaultBool;
        _parameters.push_back(std::move(v));
    }
    for (size_t i = 0; i < controller->layers.size(); ++i) {
        const auto& src = controller->layers[i];
        Layer layer;
        // The base layer starts at full weight and its configured default is ignored.
        layer.weight = i == 0 ? 1 : src.defaultWeight;
        int start = -1;
        for (size_t s = 0; s < src.states.size(); ++s)
            if (src.states[s].name == src.defaultState) start = static_cast<int>(s);
        // An unknown default state falls back to the first one. A layer without states keeps -1,
        // which StateOf answers with null.
        if (start < 0 && !src.states.empty()) start = 0;
        layer.current.state = start;
        _layers.push_back(layer);
    }
}

void Animator::Rebind() {
    // Forgetting the built controller forces a full build, which puts parameters, states and layer
    // weights back to their defaults.
    _built.reset();
    _pose.Clear();
    EnsureBuilt();
}

void Animator::OnDisable() {
    // Unless told to keep its state, the animator starts over from the default states when enabled
    // again.
    if (!keepStateOnDisable) Rebind();
}

void Animator::OnFrame() {
    Update(Time::DeltaTime());
}

// --- parameters ---

Animator::Parameter* Animator::FindParameter(int id, AnimatorParameterType type, std::string_view name) {
    // Building first lets a parameter be set before the first Update without the build wiping it
    // later.
    EnsureBuilt();
    for (auto& p : _parameters)
        if (p.hash == id) {
            // The search ends at the matching hash: a parameter of another type gives a warning
            // and null, so the setter changes nothing.
            if (p.type == type) return &p;
            Log::Warning(fmt::format("Parameter '{}' is not of the type used on {}", p.name, GetName()));
            return nullptr;
        }
    if (name.empty())
        Log::Warning(fmt::format("Parameter {} does not exist on {}", id, GetName()));
    else
        Log::Warning(fmt::format("Parameter '{}' does not exist on {}", name, GetName()));
    return nullptr;
}

// The lookup for reading stays silent, so HasParameter can probe for a name without a warning.
const Animator::Parameter* Animator::FindParameter(int id) const {
    EnsureBuilt();
    for (const auto& p : _parameters)
        if (p.hash == id) return &p;
    return nullptr;
}

void Animator::SetBool(int id, bool value) {
    if (auto* p = FindParameter(id, AnimatorParameterType::Bool)) p->b = value;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (auto* p = FindParameter(StringToHash(name), AnimatorParameterType::Bool, name)) p->b = value;
}
void Animator::SetInteger(int id, int value) {
    if (auto* p = FindParameter(id, AnimatorParameterType::Int)) p->i = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (auto* p = FindParameter(StringToHash(name), AnimatorParameterType::Int, name)) p->i = value;
}
void Animator::SetFloat(int id, float value) {
    if (auto* p = FindParameter(id, AnimatorParameterType::Float)) p->f = value;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (auto* p = FindParameter(StringToHash(name), AnimatorParameterType::Float, name)) p->f = value;
}
void Animator::SetTrigger(int id) {
    if (auto* p = FindParameter(id, AnimatorParameterType::Trigger)) p->b = true;
}
void Animator::SetTrigger(std::string_view name) {
    if (auto* p = FindParameter(StringToHash(name), AnimatorParameterType::Trigger, name)) p->b = true;
}
void Animator::ResetTrigger(int id) {
    if (auto* p = FindParameter(id, AnimatorParameterType::Trigger)) p->b = false;
}
void Animator::ResetTrigger(std::string_view name) {
    if (auto* p = FindParameter(StringToHash(name), AnimatorParameterType::Trigger, name)) p->b = false;
}
// A missing parameter or one of another type reads as false; the integer and float getters return
// 0 in the same case.
bool Animator::GetBool(int id) const {
    const Parameter* p = FindParameter(id);
    return p && p->type == AnimatorParameterType::Bool && p->b;
}
int Animator::GetInteger(int id) const {
    const Parameter* p = FindParameter(id);
    return p && p->type == AnimatorParameterType::Int ? p->i : 0;
}
float Animator::GetFloat(int id) const {
    const Parameter* p = FindParameter(id);
    return p && p->type == AnimatorParameterType::Float ? p->f : 0;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    const Parameter* p = FindParameter(StringToHash(name));
    return p && p->type == AnimatorParameterType::Trigger && p->b;
}
bool Animator::HasParameter(std::string_view name) const {
    return FindParameter(StringToHash(name)) != nullptr;
}

// --- states and layers ---

const AnimatorState* Animator::StateOf(int layer, int index) const {
    // Checks against the built controller, not the assigned one, because the state indices belong
    // to the former. Public methods therefore call EnsureBuilt before they come here.
    if (!_built || layer < 0 || layer >= static_cast<int>(_built->layers.size())) return nullptr;
    const auto& states = _built->layers[layer].states;
    if (index < 0 || index >= static_cast<int>(states.size())) return nullptr;
    return &states[index];
}

// Never returns 0, so callers can divide by it.
float Animator::StateLength(const AnimatorState& state) const {
    return state.clip && state.clip->length > 0 ? state.clip->length : kEmptyStateLength;
}

// Not wrapped: 5 seconds into a 2 second state gives 2.5, which means two full loops and a half.
float Animator::NormalizedTime(int layer, const Playing& playing) const {
    const AnimatorState* s = StateOf(layer, playing.state);
    return s ? playing.time / StateLength(*s) : 0;
}

AnimatorStateInfo Animator::InfoOf(int layer, const Playing& playing) const {
    AnimatorStateInfo info;
    const AnimatorState* s = StateOf(layer, playing.state);
    if (!s) return info;
    info.name = s->name;
    info.nameHash = StringToHash(s->name);
    info.normalizedTime = NormalizedTime(layer, playing);
    // The real clip length, so a state without a clip reports 0 here although its normalized time
    // counts against one second.
    info.length = s->clip ? s->clip->length : 0;
    info.speed = s->speed;
    info.loop = s->loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!EnsureBuilt() || layer < 0 || layer >= static_cast<int>(_layers.size())) return {};
    return InfoOf(layer, _layers[layer].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!EnsureBuilt() || layer < 0 || layer >= static_cast<int>(_layers.size())) return {};
    // Outside a transition the default info is returned, as there is no next state to describe.
    if (!_layers[layer].inTransition) return {};
    return InfoOf(layer, _layers[layer].next);
}

bool Animator::IsInTransition(int layer) const {
    return EnsureBuilt() && layer >= 0 && layer < static_cast<int>(_layers.size()) &&
           _layers[layer].inTransition;
}

int Animator::FindStateIndex(int layer, int hash) const {
    if (!_built || layer < 0 || layer >= static_cast<int>(_built->layers.size())) return -1;
    const auto& states = _built->layers[layer].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (StringToHash(states[i].name) == hash) return static_cast<int>(i);
    return -1;
}

bool Animator::HasState(int layer, int stateHash) const {
    return EnsureBuilt() && FindStateIndex(layer, stateHash) >= 0;
}

int Animator::LayerCount() const {
    return EnsureBuilt() ? static_cast<int>(_layers.size()) : 0;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    if (!EnsureBuilt()) return -1;
    for (size_t i = 0; i < _built->layers.size(); ++i)
        if (_built->layers[i].name == layerName) return static_cast<int>(i);
    return -1;
}

std::string Animator::GetLayerName(int layer) const {
    if (!EnsureBuilt() || layer < 0 || layer >= static_cast<int>(_layers.size())) return {};
    return _built->layers[layer].name;
}

float Animator::GetLayerWeight(int layer) const {
    if (!EnsureBuilt() || layer < 0 || layer >= static_cast<int>(_layers.size())) return 0;
    return _layers[layer].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (!EnsureBuilt() || layer < 0 || layer >= static_cast<int>(_layers.size())) {
        Log::Warning(fmt::format("Animator layer {} does not exist on {}", layer, GetName()));
        return;
    }
    // The base layer always counts fully.
    if (layer > 0) _layers[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    if (!EnsureBuilt()) return;
    // A negative layer means searching from the base layer up; the first layer that has the state
    // plays it and the others are left alone.
    int first = layer < 0 ? 0 : layer, last = layer < 0 ? static_cast<int>(_layers.size()) - 1 : layer;
    for (int l = first; l <= last && l < static_cast<int>(_layers.size()); ++l) {
        int index = FindStateIndex(l, stateHash);
        if (index < 0) continue;
        Layer& L = _layers[l];
        // Playing a state directly drops a running fade, otherwise the old target would take over
        // when its time ran out.
        L.inTransition = false;
        L.next = {};
        L.current.state = index;
        // Normalized time becomes seconds: 0.5 in a 2 second clip starts at 1.
        L.current.time = normalizedTime * StateLength(*StateOf(l, index));
        // Marks the start as not yet sent, so events lying exactly on it go out with the next
        // Update.
        L.current.fresh = true;
        return;
    }
    Log::Warning(fmt::format("Animator on {} has no state {} on layer {}", GetName(), stateHash, layer));
}

void Animator::CrossFade(std::string_view stateName, float durationSeconds, int layer, float normalizedTime) {
    if (!EnsureBuilt()) return;
    int hash = StringToHash(stateName);
    int first = layer < 0 ? 0 : layer, last = layer < 0 ? static_cast<int>(_layers.size()) - 1 : layer;
    for (int l = first; l <= last && l < static_cast<int>(_layers.size()); ++l) {
        if (FindStateIndex(l, hash) < 0) continue;
        // A transition made up on the spot. It has no conditions, so it consumes no triggers, and
        // a duration of 0 or less switches at once.
        AnimatorTransition t;
        t.destination = std::string(stateName);
        t.duration = durationSeconds;
        t.offset = normalizedTime;
        StartTransition(l, t);
        return;
    }
    Log::Warning(fmt::format("Animator on {} has no state {}", GetName(), stateName));
}

// --- stepping ---

void Animator::Advance(int layer, Playing& playing, float dt, std::vector<AnimationEvent>& events,
                       bool sendEvents) {
    const AnimatorState* s = StateOf(layer, playing.state);
    if (!s) return;
    float before = playing.time;
    playing.time += dt * s->speed;
    // Negative speed stops at the start. A step backwards passes no events, because the clip
    // ignores ranges that end before they begin.
    if (playing.time < 0) playing.time = 0;
    if (sendEvents && s->clip) {
        // Events are only collected here. Sending them now would let a handler change the layers
        // while Update is walking them.
        s->clip->ForEachEventBetween(before, playing.time, playing.fresh, s->loop,
                                     [&](const AnimationEvent& e) { events.push_back(e); });
    }
    // Cleared even when events are held back, so a layer that gains weight later does not send its
    // start events late.
    playing.fresh = false;
}

// All conditions must hold, and an empty list holds at once. A parameter the controller lacks
// makes the transition fail.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const auto& c : t.conditions) {
        const Parameter* p = FindParameter(StringToHash(c.parameter));
        if (!p) return false;
        // Puts every type on one number scale for Greater and Less, where a set bool or trigger
        // counts as 1.
        float value = p->type == AnimatorParameterType::Float ? p->f
                      : p->type == AnimatorParameterType::Int ? static_cast<float>(p->i)
                                                              : (p->b ? 1.0f : 0.0f);
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = p->b;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !p->b;
                break;
            case AnimatorConditionMode::Greater:
                ok = value > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = value < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // Equality is for integers only, with the threshold cut to a whole number, so 2.7
                // compares as 2.
                ok = p->type == AnimatorParameterType::Int && p->i == static_cast<int>(c.threshold);
                break;
            case AnimatorConditionMode::NotEqual:
                ok = p->type == AnimatorParameterType::Int && p->i != static_cast<int>(c.threshold);
                break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::ExitTimeReached(const AnimatorTransition& t, int layer, float before, float after) const {
    const AnimatorState* s = StateOf(layer, _layers[layer].current.state);
    if (!s) return false;
    // Here the exit stays open once reached, so a condition that comes true later can still use
    // it. For a looping state, an exit time of 2.5 means two and a half loops in all.
    if (!s->loop || t.exitTime >= 1) return after >= t.exitTime;
    // A looping state offers the exit once per loop, as it passes the exit point.
    float k = std::floor(after - t.exitTime);
    // The latest exit point not after the present time. With exit time 0.75, a step from 2.7 to
    // 2.8 gives 2.75 and passes it; the next step, 2.8 to 2.9, gives 2.75 again and does not.
    float crossing = k + t.exitTime;
    return crossing > before && crossing <= after;
}

void Animator::StartTransition(int layer, const AnimatorTransition& t) {
    Layer& L = _layers[layer];
    const auto& states = _built->layers[layer].states;
    int dest = -1;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == t.destination) dest = static_cast<int>(i);
    // Leaves before any trigger is consumed, so a missing destination does not use one up.
    if (dest < 0) {
        Log::Warning(fmt::format("Animator on {}: no state {} to go to", GetName(), t.destination));
        return;
    }
    // Triggers are consumed by the transition that used them.
    for (const auto& c : t.conditions)
        for (auto& p : _parameters)
            if (p.name == c.parameter && p.type == AnimatorParameterType::Trigger) p.b = false;
    Playing next;
    next.state = dest;
    // The offset is a share of the destination's length: 0.25 of a 2 second state starts at 0.5
    // seconds.
    next.time = t.offset * StateLength(states[dest]);
    if (t.duration <= 0) {
        L.current = next;
        L.inTransition = false;
        L.next = {};
        return;
    }
    // Update starts no transition while one is running, but CrossFade can. The new target then
    // replaces the old one and the fade counts from 0 again.
    L.next = next;
    L.inTransition = true;
    L.transitionTime = 0;
    L.transitionDuration = t.duration;
}

// Layers are advanced first, then the pose is sampled once for all of them, and events come last.
// A layer starts at most one transition per call, and a new destination is not advanced until the
// next call.
void Animator::Update(float deltaSeconds) {
    if (!EnsureBuilt()) return;
    float dt = deltaSeconds * speed;
    std::vector<AnimationEvent> events;
    for (int l = 0; l < static_cast<int>(_layers.size()); ++l) {
        Layer& L = _layers[l];
        // A layer with no weight still runs, so it stays in step, but its events are held back.
        bool send = l == 0 || L.weight > 0;
        float before = NormalizedTime(l, L.current);
        bool wasFresh = L.current.fresh;
        Advance(l, L.current, dt, events, send);
        float after = NormalizedTime(l, L.current);
        if (L.inTransition) {
            Advance(l, L.next, dt, events, send);
            L.transitionTime += dt;
            if (L.transitionTime >= L.transitionDuration) {
                // The destination keeps the time it gained during the fade, so its motion carries
                // on without a jump.
                L.current = L.next;
                L.next = {};
                L.inTransition = false;
            }
            // No new transition is looked for during a fade, nor in the step that ends it.
            continue;
        }
        const auto& layer = _built->layers[l];
        const AnimatorState* current = StateOf(l, L.current.state);
        // Exit points must lie after the start of the step, so one at exactly 0 would be missed
        // without this tiny shift back.
        if (wasFresh) before = std::nextafter(before, -1.0f);  // an exit at the start point counts
        const AnimatorTransition* chosen = nullptr;
        // Transitions from any state go before the current state's own, and within a list the
        // first match wins.
        for (const auto& t : layer.anyStateTransitions) {
            // Without a condition or an exit time it would hold in every step and restart without
            // end.
            if (t.conditions.empty() && !t.hasExitTime) continue;
            // Keeps a condition that stays true from restarting the state it has already led to.
            if (!t.canTransitionToSelf && current && current->name == t.destination) continue;
            if (t.hasExitTime && !ExitTimeReached(t, l, before, after)) continue;
            if (!ConditionsHold(t)) continue;
            chosen = &t;
            break;
        }
        if (!chosen && current)
            for (const auto& t : current->transitions) {
                if (t.conditions.empty() && !t.hasExitTime) continue;  // would never end
                if (t.hasExitTime && !ExitTimeReached(t, l, before, after)) continue;
                if (!ConditionsHold(t)) continue;
                chosen = &t;
                break;
            }
        if (chosen) StartTransition(l, *chosen);
    }
    // Taken before sampling, because writing the pose can run setters and activation code that
    // destroy this animator.
    Ref<Component> self(this);
    Sample();
    for (const auto& e : events) {
        // Checked before each event, as the handler of the previous one may have destroyed the
        // animator.
        if (!self || IsDestroyPending()) break;
        AnimationPose::DispatchEvent(GetEntity(), e);
    }
}

void Animator::Sample() {
    for (int l = 0; l < static_cast<int>(_layers.size()); ++l) {
        Layer& L = _layers[l];
        // Grows evenly from 0 to 1: 0.1 seconds into a 0.4 second fade gives 0.25, so the current
        // state counts 0.75 and the next 0.25.
        float fade = L.inTransition && L.transitionDuration > 0
                         ? std::clamp(L.transitionTime / L.transitionDuration, 0.0f, 1.0f)
                         : 0.0f;
        auto add = [&](const Playing& p, float w) {
            const AnimatorState* s = StateOf(l, p.state);
            // A state without a clip adds nothing, so fading to one lets the properties keep a
            // growing share of their present values.
            if (!s || !s->clip) return;
            _pose.AddClip(*s->clip, s->clip->ClipTime(p.time, s->loop), w);
        };
        add(L.current, 1 - fade);
        if (L.inTransition) add(L.next, fade);
        // Layers are closed in index order, so a higher one covers those below by its weight where
        // both drive the same property.
        _pose.EndLayer(l == 0 ? 1 : L.weight);
    }
    _pose.Apply(GetEntity());
}

}  // namespace engine
