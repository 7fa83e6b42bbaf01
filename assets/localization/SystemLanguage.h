#pragma once
// The device's system language, from the locale the platform reports (engine::SystemLocale).

#include <optional>
#include <string>

namespace vg {

enum class SystemLanguageKind { Unknown, English, Portuguese, French, Spanish, German, Other };

class SystemLanguage {
public:
    static SystemLanguageKind Current();
    // Tests pick a device language; nothing restores the platform's answer.
    static void SetOverride(std::optional<SystemLanguageKind> language);
    // "pt_BR.UTF-8" -> Portuguese, "C" / empty -> Unknown.
    static SystemLanguageKind FromLocaleName(const std::string& locale);
};

}  // namespace vg
