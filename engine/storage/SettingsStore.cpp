#include "engine/storage/SettingsStore.h"

#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/FileUtil.h"

namespace engine {

namespace {

using nlohmann::json;

// File layout: {"version": 1, "values": {"key": {"int": 3} | {"float": 0.5} | {"string": "x"}}}.
// Tagging each value keeps its kind even where JSON numbers would blur int and float.
constexpr int FileVersion = 1;

json FloatToJson(float v) {
    // JSON has no NaN or infinity; keep them as words so they survive a round trip.
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    return v;
}

bool FloatFromJson(const json& j, float& out) {
    if (j.is_number()) {
        out = j.get<float>();
        return true;
    }
    if (!j.is_string()) return false;
    const auto& s = j.get_ref<const std::string&>();
    if (s == "nan")
        out = std::numeric_limits<float>::quiet_NaN();
    else if (s == "inf")
        out = std::numeric_limits<float>::infinity();
    else if (s == "-inf")
        out = -std::numeric_limits<float>::infinity();
    else
        return false;
    return true;
}

std::string TimestampUtc() {
    std::time_t t = std::chrono::system_clock::to_time_t(Clock::UtcNow());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

}  // namespace

SettingsStore::SettingsStore(std::string filePath) : _filePath(std::move(filePath)) {
    Load();
}

void SettingsStore::Load() {
    if (!FileUtil::Exists(_filePath)) return;
    if (FileUtil::FileSize(_filePath) > std::int64_t(MaxFileBytes)) {
        SetAside(fmt::format("it is larger than {} bytes", MaxFileBytes));
        return;
    }
    auto text = FileUtil::ReadText(_filePath, MaxFileBytes);
    if (!text) {
        SetAside("the file cannot be read");
        return;
    }
    json doc = json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        SetAside("it is not valid JSON");
        return;
    }
    if (!doc.is_object() || !doc.contains("values") || !doc["values"].is_object()) {
        SetAside("it has no settings object");
        return;
    }
    for (const auto& [key, entry] : doc["values"].items()) {
        bool ok = false;
        if (entry.is_object() && entry.size() == 1) {
            if (auto it = entry.find("int"); it != entry.end() && it->is_number_integer()) {
                bool fits = it->is_number_unsigned()
                                ? it->get<std::uint64_t>() <=
                                      static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                                : (it->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                   it->get<std::int64_t>() <= std::numeric_limits<int>::max());
                if (fits) {
                    auto v = it->get<std::int64_t>();
                    _values[key] = static_cast<int>(v);
                    ok = true;
                }
            } else if (auto it = entry.find("float"); it != entry.end()) {
                float f = 0;
                if (FloatFromJson(*it, f)) {
                    _values[key] = f;
                    ok = true;
                }
            } else if (auto it = entry.find("string"); it != entry.end() && it->is_string()) {
                _values[key] = it->get<std::string>();
                ok = true;
            }
        }
        if (!ok)
            Log::Warning(
                fmt::format("Stored setting \"{}\" in {} has no readable value; dropped", key, _filePath));
    }
}

void SettingsStore::SetAside(const std::string& reason) {
    std::string aside = _filePath + ".corrupt-" + TimestampUtc();
    // Two bad files within one second must not overwrite each other.
    for (int n = 1; FileUtil::Exists(aside); ++n)
        aside = fmt::format("{}.corrupt-{}-{}", _filePath, TimestampUtc(), n);
    if (FileUtil::Rename(_filePath, aside)) {
        Log::Error(fmt::format("Stored settings {} are unusable ({}); kept as {} and starting empty",
                               _filePath, reason, aside));
    } else {
        Log::Error(
            fmt::format("Stored settings {} are unusable ({}) and could not be moved aside; starting empty",
                        _filePath, reason));
    }
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

float SettingsStore::GetFloat(const std::string& key, float defaultValue) const {
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : defaultValue;
}

void SettingsStore::SetInt(const std::string& key, int value) {
    std::lock_guard lock(_mutex);
    _values[key] = value;
}

void SettingsStore::SetFloat(const std::string& key, float value) {
    std::lock_guard lock(_mutex);
    _values[key] = value;
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
    std::lock_guard lock(_mutex);
    _values[key] = value;
}

bool SettingsStore::HasKey(const std::string& key) const {
    std::lock_guard lock(_mutex);
    return _values.count(key) != 0;
}

void SettingsStore::DeleteKey(const std::string& key) {
    std::lock_guard lock(_mutex);
    _values.erase(key);
}

void SettingsStore::DeleteAll() {
    std::lock_guard lock(_mutex);
    _values.clear();
}

bool SettingsStore::Save() {
    // Saves run one at a time so a later snapshot is never overwritten by an earlier one.
    std::lock_guard saveLock(_saveMutex);
    std::string text;
    {
        std::lock_guard lock(_mutex);
        json values = json::object();
        for (const auto& [key, value] : _values) {
            if (const int* i = std::get_if<int>(&value))
                values[key] = {{"int", *i}};
            else if (const float* f = std::get_if<float>(&value))
                values[key] = {{"float", FloatToJson(*f)}};
            else
                values[key] = {{"string", std::get<std::string>(value)}};
        }
        json doc = {{"version", FileVersion}, {"values", std::move(values)}};
        // Invalid UTF-8 in a text is replaced rather than failing the whole save.
        text = doc.dump(1, '\t', false, json::error_handler_t::replace);
    }
    // A file past the cap would be set aside at the next start, losing every setting in it.
    if (text.size() > MaxFileBytes) {
        Log::Error(fmt::format("Stored settings would take {} bytes, more than {}; {} is left as it was",
                               text.size(), MaxFileBytes, _filePath));
        return false;
    }
    auto folder = std::filesystem::path(_filePath).parent_path().string();
    if (!folder.empty() && !FileUtil::CreateDirectories(folder)) {
        Log::Error(fmt::format("Could not create the folder of the stored settings: {}", folder));
        return false;
    }
    if (!FileUtil::WriteTextAtomic(_filePath, text)) {
        Log::Error(fmt::format("Could not save the stored settings to {}", _filePath));
        return false;
    }
    return true;
}

}  // namespace engine
