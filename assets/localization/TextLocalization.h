#pragma once
// Fills the text element on its own entity once, when created, in the language stored with
// the key.

#include "assets/localization/LocalizedText.h"
#include "engine/core/Component.h"

namespace vg {

class TextLocalization : public engine::Component {
public:
    LocalizedText _key;  // configured, language included

    void OnCreate() override;
};

}  // namespace vg
