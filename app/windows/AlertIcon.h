#pragma once
// One picture of the generic pop-up's icon list, by alert type.

#include <memory>

#include "engine/ui/Sprite.h"

namespace vg {

class AlertIcon {
public:
    enum class AlertType { NONE = 0, ERROR = 1, GIFT = 2, COINS = 3, SUCCESS = 4, CUSTOM = 5, STARHUNT = 6 };

    AlertIcon() = default;
    AlertIcon(AlertType type, std::shared_ptr<engine::Sprite> sprite)
        : _type(type), _sprite(std::move(sprite)) {}

    AlertType Type() const { return _type; }
    std::shared_ptr<engine::Sprite> GetIcon() const { return _sprite; }

    AlertType _type = AlertType::NONE;
    std::shared_ptr<engine::Sprite> _sprite;
};

}  // namespace vg
