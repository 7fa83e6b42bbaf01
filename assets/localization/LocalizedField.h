#pragma once
// A window's text element paired with its key; the window refreshes it when it opens.

#include <string>

#include "assets/localization/TextElement.h"
#include "engine/core/Object.h"

namespace vg {

class LocationProvider;

class LocalizedField {
public:
    engine::Ref<TextElement> _textField;
    std::string _localizationKey;

    const engine::Ref<TextElement>& TextField() const { return _textField; }
    void SetTextField(engine::Ref<TextElement> field) { _textField = std::move(field); }
    const std::string& LocalizationKey() const { return _localizationKey; }
    void SetLocalizationKey(std::string key) { _localizationKey = std::move(key); }

    // A removed element is logged with its key and left alone.
    void UpdateLocalizedText(LocationProvider& provider);
};

// A plain pair kept for the editor's data; no component reads it.
struct LocalizationField {
    engine::Ref<TextElement> _textField;
    std::string _localizationKey;
};

}  // namespace vg
