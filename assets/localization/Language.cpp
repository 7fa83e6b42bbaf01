/*
 * Keeps one static table of languages and hands out references into it, so results can be held
 * without copying.
 */
#include "assets/localization/Language.h"

namespace vg {

const std::vector<Language>& Language::Elements() {
    // Order matters: English and Portuguese pick by index and FromInt uses the value as an index,
    // so each value must equal its position.
    static const std::vector<Language> elements = {Language(0, "en", "en-US"), Language(1, "pt", "pt-BR")};
    return elements;
}

const Language& Language::English() {
    return Elements()[0];
}
const Language& Language::Portuguese() {
    return Elements()[1];
}

const Language& Language::FromString(const std::string& name) {
    // The match is exact: "pt" finds Portuguese, while "PT" or "pt-BR" falls back to English.
    for (const auto& l : Elements())
        if (l.Name() == name) return l;
    return English();
}

const Language& Language::FromInt(int value) {
    if (value < 0 || value >= static_cast<int>(Elements().size())) return English();
    return Elements()[static_cast<std::size_t>(value)];
}

std::string Language::GetLanguage(const Language& language) {
    if (language == English()) return "English";
    if (language == Portuguese()) return "Portuguese";
    return {};
}

}  // namespace vg
