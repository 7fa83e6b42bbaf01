#pragma once
// Maps asset record types onto what bundles hold. Configuration records are read from JSON
// objects whose "$type" member names the registered kind:
//
//   AssetTypeRegistry::Register<WorldData>("WorldData", from_json);
//
// Binary kinds (raw bytes, scene references, ...) register a decoder of the payload instead.
// Registration happens at start-up on the main thread; look-ups are main-thread too.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "assets/bundle/AssetKind.h"

namespace vg {

class AssetTypeRegistry {
public:
    using JsonFactory = std::function<std::shared_ptr<void>(const nlohmann::json&)>;
    using BinaryFactory = std::function<std::shared_ptr<void>(std::span<const std::uint8_t>)>;
    // Binary kinds that keep the entry's path (clips and textures carry a name).
    using NamedBinaryFactory =
        std::function<std::shared_ptr<void>(const std::string& path, std::span<const std::uint8_t>)>;

    struct TypeInfo {
        std::string kindName;
        AssetKind kind = AssetKind::Configuration;
        JsonFactory fromJson;               // configuration kinds
        BinaryFactory fromBytes;            // every other kind
        NamedBinaryFactory fromNamedBytes;  // used instead of fromBytes when set
    };

    // from_json may throw (nlohmann's errors or any std::exception); the asset is then refused
    // with the exception's text as the reason.
    template <class T, class FromJson>
    static void Register(const std::string& kindName, FromJson fromJson) {
        TypeInfo info;
        info.kindName = kindName;
        info.kind = AssetKind::Configuration;
        info.fromJson = [fromJson](const nlohmann::json& j) -> std::shared_ptr<void> {
            auto value = std::make_shared<T>();
            fromJson(j, *value);
            return value;
        };
        Add(std::type_index(typeid(T)), std::move(info));
    }

    template <class T, class FromBytes>
    static void RegisterBinary(const std::string& kindName, AssetKind kind, FromBytes fromBytes) {
        TypeInfo info;
        info.kindName = kindName;
        info.kind = kind;
        info.fromBytes = [fromBytes](std::span<const std::uint8_t> bytes) -> std::shared_ptr<void> {
            auto value = std::make_shared<T>();
            fromBytes(bytes, *value);
            return value;
        };
        Add(std::type_index(typeid(T)), std::move(info));
    }

    // For binary kinds whose decoder makes the object itself (types without a default state);
    // `make(path, bytes)` gets the entry's path in the bundle.
    template <class T, class MakeFromBytes>
    static void RegisterBinaryFactory(const std::string& kindName, AssetKind kind, MakeFromBytes make) {
        TypeInfo info;
        info.kindName = kindName;
        info.kind = kind;
        info.fromNamedBytes = [make, kindName](const std::string& path,
                                               std::span<const std::uint8_t> bytes) -> std::shared_ptr<void> {
            std::shared_ptr<T> value = make(path, bytes);
            if (!value) throw std::runtime_error("the " + kindName + " cannot be decoded");
            return value;
        };
        Add(std::type_index(typeid(T)), std::move(info));
    }

    template <class T>
    static const TypeInfo* Find() {
        return Find(std::type_index(typeid(T)));
    }
    static const TypeInfo* Find(std::type_index type);
    static bool IsRegistered(const std::string& kindName);

    // Decodes one file's bytes as the registered kind; `path` names the asset. Throws with the
    // reason when the bytes are malformed or of another kind.
    static std::shared_ptr<void> Decode(const TypeInfo& info, const std::string& path,
                                        std::span<const std::uint8_t> bytes);

private:
    static void Add(std::type_index type, TypeInfo info);
    static std::map<std::type_index, TypeInfo>& Types();
};

}  // namespace vg
