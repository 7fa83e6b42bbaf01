#pragma once
// The pop-up icons, drawn from code: a coloured disc with a simple white mark per alert type.

#include <memory>
#include <vector>

#include "app/windows/AlertIcon.h"

namespace vg {

struct ShellIcons {
    static std::vector<AlertIcon> AlertIcons();
    static std::shared_ptr<engine::Sprite> Icon(AlertIcon::AlertType type);
};

}  // namespace vg
