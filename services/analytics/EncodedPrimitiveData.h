#pragma once
// The typed text form of one analytics parameter value, sent as the compact JSON
// {"type":"<PrimitiveType>","data":"<text>"}. Numbers are written with a point whatever the
// device's locale, with exactly five decimals for floats.

#include <cstdint>
#include <string>

namespace vg {

enum class PrimitiveType : int32_t { String = 0, Bool = 1, Int = 2, Float = 3, Unknown = 4 };

struct EncodedPrimitiveData {
    std::string type;
    std::string data;

    static EncodedPrimitiveData FromString(std::string value);
    static EncodedPrimitiveData FromInt(int32_t value);
    // 64-bit integers keep every digit (type "Int").
    static EncodedPrimitiveData FromLong(int64_t value);
    static EncodedPrimitiveData FromFloat(float value);
    // Doubles are written from the double itself, not through a float.
    static EncodedPrimitiveData FromDouble(double value);
    static EncodedPrimitiveData FromBool(bool value);

    const std::string& Data() const { return data; }
    std::string ToJson() const;

    // "0.00000": at least one integer digit, five decimals, rounded, a point as separator.
    static std::string FloatToAnalyticsParameter(double value);
    static const char* TypeName(PrimitiveType type);

    bool operator==(const EncodedPrimitiveData&) const = default;
};

}  // namespace vg
