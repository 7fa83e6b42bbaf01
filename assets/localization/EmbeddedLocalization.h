#pragma once
// The shipped texts: "Localization.json" in the embedded bundle "localization-common". Read
// straight from the bundle file (not through the cache), so the start-up scene can hand them
// to LocationProvider before any bundle is loaded.

#include <memory>
#include <string>

#include "assets/localization/LocalizationData.h"

namespace vg {

class EmbeddedLocalization {
public:
    static constexpr const char* kBundleName = "localization-common";
    static constexpr const char* kAssetName = "Localization.json";

    // Nothing, with the reason in `error`, when the bundle or the asset is missing or damaged.
    static std::shared_ptr<const LocalizationData> Load(std::string& error);
};

}  // namespace vg
