/*
 * Poses one skeleton instance: local bone values, set from the setup pose or by callers, become
 * world matrices in UpdateWorldTransform. The world queries on Bone read those matrices, so a
 * changed local value shows only after the next update. Slots keep both an attachment name and the
 * pointer it resolves to in the skins of the shared data, which _data keeps alive. Construction
 * ends with the setup pose and one update, so a new skeleton can be queried at once.
 */
#include "engine/anim/skeleton/Skeleton.h"

#include <cmath>

namespace engine::skeleton {

void Bone::SetToSetupPose() {
    x = data.x;
    y = data.y;
    rotation = data.rotation;
    scaleX = data.scaleX;
    scaleY = data.scaleY;
}

float Bone::WorldRotation() const {
    // The column (a, c) is where the local x axis points, so a = 0, c = 1 gives 90. The result
    // lies within -180 to 180, whatever full turns the local rotation holds.
    return std::atan2(c, a) * kRad2Deg;
}
float Bone::WorldScaleX() const {
    // As the length of a column this is not negative, so a mirrored bone (scaleX -1) still reports
    // 1.
    return std::sqrt(a * a + c * c);
}
float Bone::WorldScaleY() const {
    return std::sqrt(b * b + d * d);
}
Vector2 Bone::LocalToWorld(const Vector2& p) const {
    return {a * p.x + b * p.y + worldX, c * p.x + d * p.y + worldY};
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
    // Null data becomes an empty description, so the other methods can dereference _data without a
    // check.
    if (!_data) _data = std::make_shared<SkeletonData>();
    _bones.reserve(_data->bones.size());
    for (const auto& b : _data->bones) _bones.emplace_back(b);
    // Parent pointers are taken only once every bone is in the vector, because growth would move
    // the bones. Adding to Bones() later would break these pointers and the slots' references.
    for (size_t i = 0; i < _bones.size(); ++i) {
        int p = _data->bones[i].parent;
        // A parent that is not earlier in the list is not linked, and the bone is treated as a
        // root.
        if (p >= 0 && p < static_cast<int>(i)) _bones[i].parent = &_bones[p];
    }
    _slots.reserve(_data->slots.size());
    for (const auto& s : _data->slots) _slots.emplace_back(s, _bones.at(s.bone));
    // The first of a repeated name wins, as a search from the front would find it.
    for (size_t i = 0; i < _bones.size(); ++i) _boneByName.emplace(_data->bones[i].name, int(i));
    for (size_t i = 0; i < _slots.size(); ++i) _slotByName.emplace(_data->slots[i].name, int(i));
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    auto it = _boneByName.find(name);
    return it == _boneByName.end() ? nullptr : &_bones[size_t(it->second)];
}

Slot* Skeleton::FindSlot(std::string_view name) {
    auto it = _slotByName.find(name);
    return it == _slotByName.end() ? nullptr : &_slots[size_t(it->second)];
}

const Attachment* Skeleton::GetAttachment(int slot, const std::string& attachmentName) const {
    if (attachmentName.empty()) return nullptr;
    // The skin in use hides a default attachment of the same slot and name; names it lacks fall
    // through to the default skin.
    if (_skin)
        if (const Attachment* a = _skin->GetAttachment(slot, attachmentName)) return a;
    if (const Skin* def = _data->DefaultSkin()) return def->GetAttachment(slot, attachmentName);
    return nullptr;
}

void Skeleton::Attach(Slot& slot, const std::string& attachmentName) {
    // The index comes from the slot's address, so the argument must be an element of _slots and
    // not a copy.
    int index = static_cast<int>(&slot - _slots.data());
    slot.attachmentName = attachmentName;
    slot.attachment = GetAttachment(index, attachmentName);
}

bool Skeleton::SetSkin(std::string_view skinName) {
    const Skin* skin = _data->FindSkin(skinName);
    if (!skin) return false;
    _skin = skin;
    // Whatever each slot shows now (or in the setup pose) is looked up again in the new skin.
    for (auto& slot : _slots)
        Attach(slot, slot.attachmentName.empty() ? slot.data.attachment : slot.attachmentName);
    return true;
}

bool Skeleton::SetAttachment(std::string_view slotName, const std::string& attachmentName) {
    Slot* slot = FindSlot(slotName);
    if (!slot) return false;
    // Checked before Attach, which would store the name even when nothing is found; a refused call
    // leaves the slot as it was.
    if (!attachmentName.empty() && !GetAttachment(static_cast<int>(slot - _slots.data()), attachmentName))
        return false;
    Attach(*slot, attachmentName);
    return true;
}

Color Skeleton::DrawColor(const Slot& slot) const {
    Color c{_color.r * slot.color.r, _color.g * slot.color.g, _color.b * slot.color.b,
            _color.a * slot.color.a};
    if (slot.attachment) {
        const Color& ac = slot.attachment->color;
        c = {c.r * ac.r, c.g * ac.g, c.b * ac.b, c.a * ac.a};
    }
    return c;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (auto& b : _bones) b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (auto& s : _slots) {
        s.color = s.data.color;
        Attach(s, s.data.attachment);
    }
}

void Skeleton::SetSlotColorsToSetupPose() {
    for (auto& s : _slots) s.color = s.data.color;
}

void Skeleton::UpdateWorldTransform() {
    // A single pass is enough because parents stand before their children, so a parent's matrix is
    // already new when a child reads it.
    for (auto& b : _bones) {
        float r = b.rotation * kDeg2Rad;
        float cosR = std::cos(r), sinR = std::sin(r);
        // Scale applies before rotation: 90 degrees with scaleX 2 sends the local x axis to about
        // (0, 2).
        float la = cosR * b.scaleX, lb = -sinR * b.scaleY, lc = sinR * b.scaleX, ld = cosR * b.scaleY;
        if (!b.parent) {
            b.a = la;
            b.b = lb;
            b.c = lc;
            b.d = ld;
            // The skeleton's position is added to roots only; children receive it through their
            // parent's worldX and worldY.
            b.worldX = b.x + x;
            b.worldY = b.y + y;
            continue;
        }
        const Bone& p = *b.parent;
        b.a = p.a * la + p.b * lc;
        b.b = p.a * lb + p.b * ld;
        b.c = p.c * la + p.d * lc;
        b.d = p.c * lb + p.d * ld;
        // A child at x = 5 under a parent at (10, 0) turned by 90 degrees (a = 0, c = 1) lands at
        // (10, 5).
        b.worldX = p.a * b.x + p.b * b.y + p.worldX;
        b.worldY = p.c * b.x + p.d * b.y + p.worldY;
    }
}

}  // namespace engine::skeleton
