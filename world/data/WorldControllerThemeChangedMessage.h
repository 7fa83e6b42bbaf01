#pragma once
// The announcement that the world's theme changed (nothing sends it yet).

#include <memory>

#include "vocabulary/bus/IMessage.h"
#include "world/ThemeData.h"

namespace vg {

class WorldControllerThemeChangedMessage : public IMessage {
public:
    explicit WorldControllerThemeChangedMessage(std::shared_ptr<const vg::ThemeData> themeData)
        : _themeData(std::move(themeData)) {}
    const std::shared_ptr<const vg::ThemeData>& ThemeData() const { return _themeData; }

private:
    std::shared_ptr<const vg::ThemeData> _themeData;
};

}  // namespace vg
