#pragma once
// The cover pictures of the scene transition screen, by the name of the scene being loaded.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

namespace vg {

struct TransitionBackgroundData {
    std::string Scene;
    std::shared_ptr<engine::Sprite> BackgroundSprite;
};

class TransitionBackground {
public:
    std::vector<TransitionBackgroundData> _data;

    // The first entry for exactly that scene name, or none.
    const TransitionBackgroundData* operator[](const std::string& scene) const {
        for (const auto& entry : _data)
            if (entry.Scene == scene) return &entry;
        return nullptr;
    }
    bool Contains(const std::string& scene) const { return (*this)[scene] != nullptr; }
};

}  // namespace vg
