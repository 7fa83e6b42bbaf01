#include "ui/extensions/SceneObjectUtils.h"

#include <string>

namespace vg {

void SceneObjectUtils::RemoveCloneFromName(engine::Object& object) {
    constexpr std::string_view kClone = "(Clone)";
    std::string name = object.GetName();
    for (size_t at = name.find(kClone); at != std::string::npos; at = name.find(kClone, at))
        name.erase(at, kClone.size());
    object.SetName(std::move(name));
}

}  // namespace vg
