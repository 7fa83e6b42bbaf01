#pragma once
// The shared, read-only description of a 2D skeleton: bones, slots, skins, event kinds and
// animations, as read from our own JSON format (SkeletonJson).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton/Animation.h"
#include "engine/anim/skeleton/Skin.h"
#include "engine/math/Color.h"

namespace engine::skeleton {

struct BoneData {
    std::string name;
    int parent = -1;  // bones come after their parents
    float x = 0, y = 0;
    float rotation = 0;  // degrees, counter-clockwise
    float scaleX = 1, scaleY = 1;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // shown in the setup pose; empty for none
    Color color{1, 1, 1, 1};
};

struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

class SkeletonData {
public:
    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;  // in draw order
    std::vector<Skin> skins;      // "default" holds the attachments every skin shares
    std::vector<EventData> events;
    std::vector<Animation> animations;

    int FindBoneIndex(std::string_view boneName) const;
    int FindSlotIndex(std::string_view slotName) const;
    const Skin* FindSkin(std::string_view skinName) const;
    const Skin* DefaultSkin() const { return FindSkin("default"); }
    const EventData* FindEvent(std::string_view eventName) const;
    // Null for an unknown name.
    const Animation* FindAnimation(std::string_view animationName) const;
};

}  // namespace engine::skeleton
