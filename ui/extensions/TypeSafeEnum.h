#pragma once
// Base of class-based enumerations: a value and a name, compared by value only.

#include <cstdint>
#include <string>
#include <utility>

namespace vg {

class TypeSafeEnum {
public:
    virtual ~TypeSafeEnum() = default;

    int32_t Value() const { return _value; }
    int32_t ToInt() const { return _value; }
    const std::string& ToString() const { return _name; }

    // Values only: two objects of different subclasses or names with one value are equal.
    friend bool operator==(const TypeSafeEnum& a, const TypeSafeEnum& b) { return a._value == b._value; }

protected:
    TypeSafeEnum(int32_t value, std::string name) : _value(value), _name(std::move(name)) {}
    TypeSafeEnum(const TypeSafeEnum&) = default;
    TypeSafeEnum& operator=(const TypeSafeEnum&) = default;

private:
    int32_t _value;
    std::string _name;
};

}  // namespace vg
