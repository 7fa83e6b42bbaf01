#pragma once
// The parameters of an analytics event: keys in the order they were first set, each with a
// value of one of the kinds the encoder knows, or of a kind it leaves out (Unsupported).

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "services/analytics/EncodedPrimitiveData.h"

namespace vg {

struct AnalyticsNull {
    bool operator==(const AnalyticsNull&) const = default;
};
// A value the encoder leaves out (an enumeration, a record of another kind).
struct AnalyticsUnsupported {
    std::string kind;
    bool operator==(const AnalyticsUnsupported&) const = default;
};

using AnalyticsValue = std::variant<AnalyticsNull, std::string, int32_t, int64_t, float, double, bool,
                                    EncodedPrimitiveData, AnalyticsUnsupported>;

class AnalyticsParameters {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    // A key already present keeps its place and takes the new value.
    void Set(const std::string& key, AnalyticsValue value);
    void Set(const std::string& key, const char* value) { Set(key, AnalyticsValue(std::string(value))); }
    const AnalyticsValue* Find(const std::string& key) const;
    bool Contains(const std::string& key) const { return Find(key) != nullptr; }
    void Erase(const std::string& key);
    size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    const std::vector<Entry>& Entries() const { return _entries; }

    // Each kept key to the JSON text of its EncodedPrimitiveData.
    std::vector<std::pair<std::string, std::string>> Encoded() const;
    static std::optional<EncodedPrimitiveData> Encode(const AnalyticsValue& value);

private:
    std::vector<Entry> _entries;
};

}  // namespace vg
