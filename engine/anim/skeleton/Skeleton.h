#pragma once
// One posed instance of a SkeletonData: bones with local and world transforms, slots with
// colour and attachment, the skin in use and the tint.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/skeleton/SkeletonData.h"
#include "engine/math/Math.h"

namespace engine::skeleton {

class Bone {
public:
    const BoneData& data;
    Bone* parent = nullptr;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  // local

    // World transform (skeleton space): [a b; c d] and the origin.
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;

    explicit Bone(const BoneData& boneData) : data(boneData) {}
    void SetToSetupPose();
    float WorldRotation() const;  // degrees
    float WorldScaleX() const;
    float WorldScaleY() const;
    Vector2 LocalToWorld(const Vector2& local) const;
};

class Slot {
public:
    const SlotData& data;
    Bone& bone;
    Color color{1, 1, 1, 1};
    std::string attachmentName;              // empty: nothing shown
    const Attachment* attachment = nullptr;  // from the skin, then the default skin

    Slot(const SlotData& slotData, Bone& slotBone) : data(slotData), bone(slotBone) {}
};

// Lets maps keyed by string be searched with a string_view without copying it.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    // Bones and slots point at each other.
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& Data() const { return *_data; }
    std::vector<Bone>& Bones() { return _bones; }
    const std::vector<Bone>& Bones() const { return _bones; }
    std::vector<Slot>& Slots() { return _slots; }
    const std::vector<Slot>& Slots() const { return _slots; }
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);
    Bone* RootBone() { return _bones.empty() ? nullptr : &_bones.front(); }

    // False (and nothing changes) for an unknown skin.
    bool SetSkin(std::string_view skinName);
    const Skin* GetSkin() const { return _skin; }
    const Attachment* GetAttachment(int slot, const std::string& attachmentName) const;
    // An empty name hides the slot; false when the skins hold no such attachment.
    bool SetAttachment(std::string_view slotName, const std::string& attachmentName);

    // The tint over every slot.
    void SetColor(const Color& color) { _color = color; }
    const Color& GetColor() const { return _color; }
    // What a renderer multiplies the slot's image with: tint x slot colour x attachment colour.
    Color DrawColor(const Slot& slot) const;

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    void SetSlotColorsToSetupPose();
    void UpdateWorldTransform();

    float x = 0, y = 0;  // where the root sits

private:
    void Attach(Slot& slot, const std::string& attachmentName);

    std::shared_ptr<const SkeletonData> _data;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    // Bones and slots by name: looked up every frame by name-driven animation and attachment.
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> _boneByName, _slotByName;
    const Skin* _skin = nullptr;
    Color _color{1, 1, 1, 1};
};

}  // namespace engine::skeleton
