#pragma once
// A named set of attachments: for each slot, images known by attachment name.

#include <map>
#include <string>
#include <utility>

#include "engine/math/Color.h"

namespace engine::skeleton {

// A textured quad placed relative to its slot's bone.
struct Attachment {
    std::string name;
    std::string image;  // the sprite a renderer draws; the name when empty
    float x = 0, y = 0, rotation = 0;
    float scaleX = 1, scaleY = 1;
    float width = 0, height = 0;
    Color color{1, 1, 1, 1};
};

class Skin {
public:
    explicit Skin(std::string skinName = {}) : name(std::move(skinName)) {}
    std::string name;

    void SetAttachment(int slot, const Attachment& attachment) {
        _attachments[{slot, attachment.name}] = attachment;
    }
    const Attachment* GetAttachment(int slot, const std::string& attachmentName) const {
        auto it = _attachments.find({slot, attachmentName});
        return it == _attachments.end() ? nullptr : &it->second;
    }
    const std::map<std::pair<int, std::string>, Attachment>& Attachments() const { return _attachments; }

private:
    std::map<std::pair<int, std::string>, Attachment> _attachments;
};

}  // namespace engine::skeleton
