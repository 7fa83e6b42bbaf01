/*
 * Turns JSON values into colours, vectors and range-checked integers, throwing
 * `std::runtime_error` with a readable reason when a value does not fit. The colour and vector
 * readers share one helper that checks the array's length and element types before they index into
 * the result. The integer readers check the range before converting, and the member reader adds a
 * fallback for an absent key.
 */
#include "assets/media/JsonValues.h"

#include <stdexcept>
#include <string>

namespace vg {

namespace {

// The numbers of an array of `min`..`max` numbers.
std::vector<float> Numbers(const nlohmann::json& j, size_t min, size_t max, const char* what) {
    if (!j.is_array() || j.size() < min || j.size() > max)
        throw std::runtime_error(std::string(what) + " must be an array of " + std::to_string(min) +
                                 (min == max ? "" : " to " + std::to_string(max)) + " numbers");
    std::vector<float> out;
    for (const auto& v : j) {
        // Whole numbers pass as well as fractions, so [1, 1, 1] is a valid colour; a text or null
        // element is refused.
        if (!v.is_number())
            throw std::runtime_error(std::string(what) + " holds a value that is not a number");
        out.push_back(v.get<float>());
    }
    return out;
}

}  // namespace

engine::Vector4 ColorFromJson(const nlohmann::json& j) {
    auto n = Numbers(j, 3, 4, "a colour");
    // Alpha defaults to opaque: [1, 0.5, 0] gives (1, 0.5, 0, 1).
    return {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f};
}

engine::Vector2 Vector2FromJson(const nlohmann::json& j) {
    auto n = Numbers(j, 2, 2, "a 2D vector");
    return {n[0], n[1]};
}

engine::Vector3 Vector3FromJson(const nlohmann::json& j) {
    auto n = Numbers(j, 3, 3, "a 3D vector");
    return {n[0], n[1], n[2]};
}

// The parser stores non-negative integers as unsigned and negative ones as signed, so each kind is
// compared in its own type. With a maximum of 2147483647, the value 3000000000 takes the unsigned
// branch and is refused. A minimum of 0 or below is not compared there, since casting a negative
// minimum to unsigned would make it huge.
std::int64_t IntegerFromJson(const nlohmann::json& j, std::int64_t min, std::int64_t max,
                             const std::string& what) {
    // A number written with a fraction part, even 5.0, is held as floating point and is refused
    // here.
    if (!j.is_number_integer()) throw std::runtime_error(what + " must be an integer");
    // Unsigned values past the signed range would turn negative if read as signed.
    const bool fits = j.is_number_unsigned() ? j.get<std::uint64_t>() <= std::uint64_t(max) &&
                                                   (min <= 0 || j.get<std::uint64_t>() >= std::uint64_t(min))
                                             : j.get<std::int64_t>() >= min && j.get<std::int64_t>() <= max;
    if (!fits)
        throw std::runtime_error(what + " is " + j.dump() + ", outside " + std::to_string(min) + ".." +
                                 std::to_string(max));
    return j.get<std::int64_t>();
}

std::int64_t IntegerMember(const nlohmann::json& j, const char* key, std::int64_t min, std::int64_t max,
                           std::int64_t fallback) {
    auto it = j.find(key);
    // Only an absent key gives the fallback, which is returned without a range check. A key that
    // is present with null goes on to the integer check and throws.
    if (it == j.end()) return fallback;
    return IntegerFromJson(*it, min, max, std::string("\"") + key + "\"");
}

}  // namespace vg
