#pragma once
// Named float channels that clips animate on an entity. Components read them, or bind a
// setter so the value lands straight in their own field (a canvas group's alpha, say).

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class AnimatedProperties : public Component {
public:
    using Setter = std::function<void(float)>;
    using Getter = std::function<float()>;

    // The getter gives the value a partly weighted animation blends from.
    void Bind(const std::string& channel, Setter setter, Getter getter = {});
    void Unbind(const std::string& channel);

    void Set(const std::string& channel, float value);
    std::optional<float> Get(const std::string& channel) const;
    float GetOr(const std::string& channel, float fallback) const;

private:
    struct Channel {
        float value = 0;
        bool hasValue = false;
        Setter setter;
        Getter getter;
    };
    std::map<std::string, Channel> _channels;
};

}  // namespace engine
