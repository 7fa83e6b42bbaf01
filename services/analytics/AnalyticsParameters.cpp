/*
 * Keeps parameters in a plain vector searched from the front, which preserves the order of first
 * insertion at the cost of a linear scan per lookup. Set keeps keys unique, and Find and Erase
 * rely on that by stopping at the first match.
 */
#include "services/analytics/AnalyticsParameters.h"

namespace vg {

// The new value may be of another kind than the old one. Setting a=1, b=2, then a="x" leaves
// a="x", b=2.
void AnalyticsParameters::Set(const std::string& key, AnalyticsValue value) {
    for (auto& entry : _entries) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    _entries.emplace_back(key, std::move(value));
}

// The pointer leads into _entries, so a later Set or Erase can invalidate it. A stored
// AnalyticsNull gives a non-null pointer; nullptr means the key is absent.
const AnalyticsValue* AnalyticsParameters::Find(const std::string& key) const {
    for (const auto& entry : _entries)
        if (entry.first == key) return &entry.second;
    return nullptr;
}

void AnalyticsParameters::Erase(const std::string& key) {
    for (auto it = _entries.begin(); it != _entries.end(); ++it) {
        if (it->first == key) {
            // Erasing invalidates the iterator, so the loop must end here.
            _entries.erase(it);
            return;
        }
    }
}

// Each kind in AnalyticsValue has its own overload, so no value is converted to another kind on
// the way. An already encoded value passes through unchanged.
std::optional<EncodedPrimitiveData> AnalyticsParameters::Encode(const AnalyticsValue& value) {
    struct Visitor {
        std::optional<EncodedPrimitiveData> operator()(const AnalyticsNull&) const {
            return EncodedPrimitiveData::FromString("null");
        }
        std::optional<EncodedPrimitiveData> operator()(const std::string& v) const {
            return EncodedPrimitiveData::FromString(v);
        }
        std::optional<EncodedPrimitiveData> operator()(int32_t v) const {
            return EncodedPrimitiveData::FromInt(v);
        }
        std::optional<EncodedPrimitiveData> operator()(int64_t v) const {
            return EncodedPrimitiveData::FromLong(v);
        }
        std::optional<EncodedPrimitiveData> operator()(float v) const {
            return EncodedPrimitiveData::FromFloat(v);
        }
        std::optional<EncodedPrimitiveData> operator()(double v) const {
            return EncodedPrimitiveData::FromDouble(v);
        }
        std::optional<EncodedPrimitiveData> operator()(bool v) const {
            return EncodedPrimitiveData::FromBool(v);
        }
        std::optional<EncodedPrimitiveData> operator()(const EncodedPrimitiveData& v) const { return v; }
        std::optional<EncodedPrimitiveData> operator()(const AnalyticsUnsupported&) const {
            return std::nullopt;
        }
    };
    return std::visit(Visitor{}, value);
}

// The result can be shorter than Size(): three entries, one of them AnalyticsUnsupported, give two
// pairs.
std::vector<std::pair<std::string, std::string>> AnalyticsParameters::Encoded() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [key, value] : _entries)
        if (auto encoded = Encode(value)) out.emplace_back(key, encoded->ToJson());
    return out;
}

}  // namespace vg
