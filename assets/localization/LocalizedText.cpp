/*
 * Reads the text through the current LocationProvider on every call, so nothing is cached here.
 */
#include "assets/localization/LocalizedText.h"

#include "assets/localization/LocationProvider.h"

namespace vg {

std::string LocalizedText::Value() const {
    auto* provider = LocationProvider::Instance();
    return provider ? provider->GetString(_language, _key) : std::string();
}

}  // namespace vg
