/*
 * Turns primitive values into a type name and a text, and writes that pair as JSON. The factories
 * take their type names from TypeName, and both floating-point ones share one formatter.
 */
#include "services/analytics/EncodedPrimitiveData.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace vg {

const char* EncodedPrimitiveData::TypeName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::String:
            return "String";
        case PrimitiveType::Bool:
            return "Bool";
        case PrimitiveType::Int:
            return "Int";
        case PrimitiveType::Float:
            return "Float";
        default:
            return "Unknown";
    }
}

std::string EncodedPrimitiveData::FloatToAnalyticsParameter(double value) {
    // fmt never reads the locale unless asked, so the separator is always a point.
    std::string text = fmt::format("{:.5f}", value);
    // A tiny negative such as -0.000001 rounds to zero but keeps its sign in the text; this
    // removes it.
    if (text == "-0.00000") text = "0.00000";
    return text;
}

EncodedPrimitiveData EncodedPrimitiveData::FromString(std::string value) {
    return {TypeName(PrimitiveType::String), std::move(value)};
}
EncodedPrimitiveData EncodedPrimitiveData::FromInt(int32_t value) {
    return {TypeName(PrimitiveType::Int), std::to_string(value)};
}
EncodedPrimitiveData EncodedPrimitiveData::FromLong(int64_t value) {
    return {TypeName(PrimitiveType::Int), std::to_string(value)};
}
// Widening to double is exact, so the float's own rounding shows: 1234.567f gives "1234.56702",
// while the double 1234.567 gives "1234.56700".
EncodedPrimitiveData EncodedPrimitiveData::FromFloat(float value) {
    return {TypeName(PrimitiveType::Float), FloatToAnalyticsParameter(value)};
}
EncodedPrimitiveData EncodedPrimitiveData::FromDouble(double value) {
    return {TypeName(PrimitiveType::Float), FloatToAnalyticsParameter(value)};
}
EncodedPrimitiveData EncodedPrimitiveData::FromBool(bool value) {
    return {TypeName(PrimitiveType::Bool), value ? "True" : "False"};
}

// ordered_json keeps "type" before "data"; the default json type would sort the keys. The replace
// handler substitutes invalid UTF-8, where the default handler would throw.
std::string EncodedPrimitiveData::ToJson() const {
    nlohmann::ordered_json json;
    json["type"] = type;
    json["data"] = data;
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace vg
