/*
 * Cleans a JSON value of sensitive content and appends it as one line to a file. Append runs
 * Scrubbed first, which walks objects and arrays and uses IsSensitiveKey for keys and MaskEmails
 * for texts. One mutex covers the writes to all files.
 */
#include "services/common/JsonLinesFile.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/storage/DataFolders.h"

namespace vg {

namespace {
std::mutex& FileMutex() {
    static std::mutex mutex;
    return mutex;
}

// The cast matters: std::isalnum is undefined for negative values, which a plain char can hold for
// non-ASCII bytes.
bool EmailChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-' || c == '+' ||
           c == '%';
}
}  // namespace

std::string JsonLinesFile::PathOf(const std::string& fileName) {
    return (std::filesystem::path(engine::DataFolders::PersistentDataPath()) / fileName).string();
}

// Matches parts of a key in any ASCII case, so "accessToken" and "tokenCount" both count as
// sensitive.
bool JsonLinesFile::IsSensitiveKey(const std::string& key) {
    std::string lower;
    for (char c : key) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* word : {"token", "password", "email", "e-mail", "secret"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

std::string JsonLinesFile::MaskEmails(const std::string& text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        const size_t at = text.find('@', i);
        if (at == std::string::npos) break;
        size_t start = at;
        while (start > i && EmailChar(text[start - 1])) --start;
        size_t end = at + 1;
        while (end < text.size() && EmailChar(text[end])) ++end;
        const std::string domain = text.substr(at + 1, end - at - 1);
        if (start < at && domain.find('.') != std::string::npos) {
            out += text.substr(i, start - i) + Redacted;
        } else {
            out += text.substr(i, at + 1 - i);
            end = at + 1;
        }
        i = end;
    }
    out += text.substr(i);
    return out;
}

nlohmann::ordered_json JsonLinesFile::Scrubbed(nlohmann::ordered_json value) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            // The whole value goes, even an object or array, without looking inside it.
            if (IsSensitiveKey(it.key()))
                it.value() = Redacted;
            else
                it.value() = Scrubbed(it.value());
        }
    } else if (value.is_array()) {
        for (auto& element : value) element = Scrubbed(element);
    } else if (value.is_string()) {
        value = MaskEmails(value.get<std::string>());
    }
    return value;
}

bool JsonLinesFile::Append(const std::string& fileName, nlohmann::ordered_json line) {
    const std::string text =
        Scrubbed(std::move(line)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const std::string path = PathOf(fileName);
    std::lock_guard lock(FileMutex());
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    // Declared after the lock, so the stream is flushed and closed before the mutex is released.
    // JSON escapes line breaks inside texts, so a record stays on one line.
    std::ofstream out(path, std::ios::app | std::ios::binary);
    if (!out) {
        // Not through the engine log: a crash-report hook on it would come back here.
        return false;
    }
    out << text << '\n';
    return static_cast<bool>(out);
}

}  // namespace vg
