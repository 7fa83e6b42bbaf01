#pragma once
// Reads and writes skeleton data in our own JSON format (the content generator writes it):
//
// { "name": "...",
//   "bones": [ {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"} ],   parents first
//   "slots": [ {"name", "bone", "attachment", "color": "rrggbbaa"} ],            draw order
//   "skins": [ {"name", "attachments": {slot: {attachment: {"image", "x", "y", "rotation",
//               "scaleX", "scaleY", "width", "height", "color"}}}} ],
//   "events": [ {"name", "int", "float", "string"} ],
//   "animations": [ {"name", "duration",
//       "bones": {bone: {"rotate": [{"time", "angle", "curve"}], "translate": [{"time", "x", "y",
//                 "curve"}], "scale": [...]}},
//       "slots": {slot: {"color": [{"time", "color", "curve"}], "attachment": [{"time", "name"}]}},
//       "events": [ {"time", "name", "int", "float", "string"} ] } ] }
//
// "curve" is "linear" (the default) or "stepped". An animation lasts until its last key unless
// "duration" says longer.

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/skeleton/SkeletonData.h"

namespace engine::skeleton {

class SkeletonJson {
public:
    // Null, with the reason in error, for text that is not valid skeleton data.
    static std::shared_ptr<SkeletonData> Read(std::string_view text, std::string* error = nullptr);
    static std::string Write(const SkeletonData& data);
};

}  // namespace engine::skeleton
