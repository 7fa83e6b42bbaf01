#pragma once

#include <vector>

#include "assets/localization/LocalizedTextFields.h"
#include "engine/core/Component.h"

namespace vg {

// The engine's texts are rich texts already, so the pairs hold the same element type.
class LocalizeRichText : public engine::Component {
public:
    using LocalizationField = LocalizedTextPair;
    std::vector<LocalizationField> _localizationFields;  // configured

    void UpdateLocalizedText() { FillLocalizedTextPairs(_localizationFields, "[LocalizeRichText]"); }
    void OnStart() override { UpdateLocalizedText(); }
};

}  // namespace vg
