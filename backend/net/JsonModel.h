#pragma once
// How backend models map to JSON: a member per field, named exactly as the field, written in
// declaration order; reading matches members by exact name, ignores members the model does not
// declare and leaves a field without a member at its empty value.
//
//     struct Coins { std::string userId; int32_t balance = 0; };
//     VG_JSON_MODEL(Coins, userId, balance)

#include <nlohmann/json.hpp>

namespace vg {
using BackendJson = nlohmann::ordered_json;
}

// A header of models declares the two functions of each; the one source file that defines
// VG_JSON_MODEL_DEFINITIONS before including that header holds their bodies, so that the JSON
// library's templates are instantiated once, not in every file that names a model.
#ifdef VG_JSON_MODEL_DEFINITIONS

#define VG_JSON_MODEL(Type, ...)                                                                    \
    void to_json(nlohmann::ordered_json& nlohmann_json_j, const Type& nlohmann_json_t) {            \
        nlohmann_json_j = nlohmann::ordered_json::object();                                         \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                    \
    }                                                                                               \
    void from_json(const nlohmann::ordered_json& nlohmann_json_j, Type& nlohmann_json_t) {          \
        if (!nlohmann_json_j.is_object())                                                           \
            throw nlohmann::ordered_json::type_error::create(302, "a model must be a JSON object", \
                                                             &nlohmann_json_j);                     \
        const Type nlohmann_json_default_obj{};                                                     \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__))     \
    }

// A record that declares no fields: only the number of entries survives reading.
#define VG_JSON_EMPTY_MODEL(Type)                                                   \
    void to_json(nlohmann::ordered_json& j, const Type&) { j = nlohmann::ordered_json::object(); } \
    void from_json(const nlohmann::ordered_json&, Type&) {}

#else

#define VG_JSON_MODEL(Type, ...)                                \
    void to_json(nlohmann::ordered_json& json, const Type& model); \
    void from_json(const nlohmann::ordered_json& json, Type& model);
#define VG_JSON_EMPTY_MODEL(Type) VG_JSON_MODEL(Type)

#endif
