#include "ui/extensions/StringExtension.h"

#include <fmt/format.h>

#include <cctype>
#include <chrono>
#include <filesystem>

#include "engine/core/Time.h"
#include "ui/extensions/Utf16.h"

namespace vg {

std::string StringExtension::GetEndingCharacters(std::string_view source, size_t tail_length) {
    size_t length = Utf16::Length(source);
    if (length <= tail_length) return std::string(source);
    return std::string(source.substr(Utf16::ByteOffset(source, length - tail_length)));
}

std::string StringExtension::GetStartingCharacters(std::string_view source, size_t length) {
    if (Utf16::Length(source) <= length) return std::string(source);
    return std::string(source.substr(0, Utf16::ByteOffset(source, length)));
}

std::string StringExtension::FirstLetterToUpper(std::string_view str) {
    std::string out(str);
    if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

std::string StringExtension::AppendTimeStamp(std::string_view fileName) {
    std::filesystem::path path{std::string(fileName)};
    using namespace std::chrono;
    // The local clock reads as a point shifted by the local offset: take its fields as they are.
    auto now = time_point_cast<milliseconds>(engine::Clock::LocalNow());
    auto day = floor<days>(now);
    year_month_day ymd{day};
    hh_mm_ss<milliseconds> tod{now - day};
    return fmt::format("{}{:04d}{:02d}{:02d}{:02d}{:02d}{:02d}{:03d}{}", path.stem().string(),
                       int(ymd.year()), unsigned(ymd.month()), unsigned(ymd.day()), tod.hours().count(),
                       tod.minutes().count(), tod.seconds().count(), tod.subseconds().count(),
                       path.extension().string());
}

std::u16string StringExtension::Cypher(std::u16string_view s, int32_t x) {
    std::u16string out(s);
    auto key = static_cast<char16_t>(static_cast<uint32_t>(x) & 0xFFFF);
    for (char16_t& c : out) c = static_cast<char16_t>(c ^ key);
    return out;
}

}  // namespace vg
