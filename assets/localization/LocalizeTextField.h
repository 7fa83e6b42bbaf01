/*
 * Writes localised texts into the configured elements when OnStart runs; calling
 * UpdateLocalizedText again refills them in the language the provider then reports.
 */
#pragma once

#include <vector>

#include "assets/localization/LocalizedTextFields.h"
#include "engine/core/Component.h"

namespace vg {

class LocalizeTextField : public engine::Component {
public:
    using LocalizationField = LocalizedTextPair;
    std::vector<LocalizationField> _localizationFields;  // configured

    void UpdateLocalizedText() { FillLocalizedTextPairs(_localizationFields, "[LocalizeTextField]"); }
    void OnStart() override { UpdateLocalizedText(); }
};

}  // namespace vg
