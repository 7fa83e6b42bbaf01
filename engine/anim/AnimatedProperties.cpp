/*
 * Keeps float channels by name, passes a value set on one to its bound setter and reads it back
 * through the getter if there is one. Channels come into being on the first Bind or Set.
 */
#include "engine/anim/AnimatedProperties.h"

namespace engine {

void AnimatedProperties::Bind(const std::string& channel, Setter setter, Getter getter) {
    Channel& c = _channels[channel];
    c.setter = std::move(setter);
    c.getter = std::move(getter);
}

// The stored value stays, so Get then returns what Set last wrote.
void AnimatedProperties::Unbind(const std::string& channel) {
    auto it = _channels.find(channel);
    if (it == _channels.end()) return;
    it->second.setter = {};
    it->second.getter = {};
}

void AnimatedProperties::Set(const std::string& channel, float value) {
    Channel& c = _channels[channel];
    c.value = value;
    c.hasValue = true;
    if (c.setter) {
        Setter setter = c.setter;  // the setter may unbind itself
        setter(value);
    }
}

std::optional<float> AnimatedProperties::Get(const std::string& channel) const {
    auto it = _channels.find(channel);
    if (it == _channels.end()) return std::nullopt;
    // A bound getter wins over the stored value.
    if (it->second.getter) return it->second.getter();
    if (!it->second.hasValue) return std::nullopt;
    return it->second.value;
}

float AnimatedProperties::GetOr(const std::string& channel, float fallback) const {
    return Get(channel).value_or(fallback);
}

}  // namespace engine
