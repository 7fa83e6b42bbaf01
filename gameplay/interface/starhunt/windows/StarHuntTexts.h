#pragma once
// The star hunt windows' texts: localised lookups and the remaining-retries line.

#include <string>

namespace vg {

struct StarHuntTexts {
    static constexpr const char* ColorTag = "<#FFC700>";
    static constexpr const char* SingularKey = "StarhuntPopupStartInfoSingularKey";
    static constexpr const char* PluralKey = "StarhuntPopupStartInfoPluralKey";

    static std::string Get(const std::string& key);
    // The key's text with "{0}" replaced by `value`.
    static std::string Format(const std::string& text, const std::string& value);
    // "n attempts left" for r >= 1 (singular for one); empty below.
    static std::string RemainingRetries(int remaining);
};

}  // namespace vg
