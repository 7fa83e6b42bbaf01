#pragma once
// Appends one JSON object a line to a file of the data folder (the desktop forms of analytics,
// crash reporting and attribution). Any thread may append; lines never interleave. Before a
// line is written, the values of keys that name a token, password, e-mail or secret are
// replaced, and e-mail addresses anywhere in a text are masked, so none of them reaches a file.

#include <nlohmann/json.hpp>

#include <string>

namespace vg {

class JsonLinesFile {
public:
    static constexpr const char* AnalyticsFileName = "analytics.jsonl";
    static constexpr const char* CrashFileName = "crash.jsonl";

    // The file under the persistent data folder.
    static std::string PathOf(const std::string& fileName);
    // Returns false when the file cannot be written (logged once per failure).
    static bool Append(const std::string& fileName, nlohmann::ordered_json line);

    static nlohmann::ordered_json Scrubbed(nlohmann::ordered_json value);
    static bool IsSensitiveKey(const std::string& key);
    static std::string MaskEmails(const std::string& text);
    static constexpr const char* Redacted = "[redacted]";
};

}  // namespace vg
