#pragma once
// The languages the game has texts for.

#include <string>
#include <vector>

namespace vg {

class Language {
public:
    static const Language& English();
    static const Language& Portuguese();
    static const std::vector<Language>& Elements();

    // English for any other name or value.
    static const Language& FromString(const std::string& name);
    static const Language& FromInt(int value);
    // "English", "Portuguese", else empty.
    static std::string GetLanguage(const Language& language);

    int Value() const { return _value; }
    const std::string& Name() const { return _name; }
    const std::string& Culture() const { return _culture; }
    friend bool operator==(const Language& a, const Language& b) { return a._value == b._value; }

private:
    Language(int value, std::string name, std::string culture)
        : _value(value), _name(std::move(name)), _culture(std::move(culture)) {}
    int _value;
    std::string _name;
    std::string _culture;
};

}  // namespace vg
