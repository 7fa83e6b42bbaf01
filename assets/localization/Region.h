/*
 * Models a region as a value and a name, handed out by reference from a fixed set. The private
 * constructor lets outside code copy a Region but not make up a new one.
 */
#pragma once
// The regions the game distinguishes.

#include <string>
#include <vector>

#include "engine/core/Exception.h"

namespace vg {

class RegionNotSupportedException : public engine::Exception {
public:
    explicit RegionNotSupportedException(const std::string& region);
};

class SupportedLanguageResolverException : public engine::Exception {
public:
    using engine::Exception::Exception;
};

class Region {
public:
    static const Region& Brazil();
    static const Region& UnitedStates();
    static const std::vector<Region>& Elements();

    // RegionNotSupportedException for any other name or value.
    static const Region& FromString(const std::string& name);
    static const Region& FromInt(int value);

    int Value() const { return _value; }
    const std::string& Name() const { return _name; }
    // Compares the value alone, which is enough because each element has its own.
    friend bool operator==(const Region& a, const Region& b) { return a._value == b._value; }

private:
    Region(int value, std::string name) : _value(value), _name(std::move(name)) {}
    int _value;
    std::string _name;
};

}  // namespace vg
