/*
 * Looks up parts of the skeleton description by exact name, scanning from the front so the first
 * match wins. Index searches give -1 for an unknown name and the others null. The returned
 * pointers refer to vector elements, so they hold only while that vector is not changed or
 * destroyed.
 */
#include "engine/anim/skeleton/SkeletonData.h"

namespace engine::skeleton {

int SkeletonData::FindBoneIndex(std::string_view boneName) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == boneName) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlotIndex(std::string_view slotName) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == slotName) return static_cast<int>(i);
    return -1;
}

const Skin* SkeletonData::FindSkin(std::string_view skinName) const {
    for (const auto& s : skins)
        if (s.name == skinName) return &s;
    return nullptr;
}

const EventData* SkeletonData::FindEvent(std::string_view eventName) const {
    for (const auto& e : events)
        if (e.name == eventName) return &e;
    return nullptr;
}

const Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
    for (const auto& a : animations)
        if (a.name == animationName) return &a;
    return nullptr;
}

}  // namespace engine::skeleton
