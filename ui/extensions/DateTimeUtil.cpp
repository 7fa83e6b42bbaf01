#include "ui/extensions/DateTimeUtil.h"

#include <fmt/format.h>

#include <cmath>

namespace vg {
namespace {
constexpr const char* kSmall = "<size=70%>";
constexpr const char* kSmallEnd = "</size>";

// A number to the nearest whole, at least two digits ("{0:00}").
std::string TwoDigits(double value) {
    double rounded = std::round(value);
    if (rounded == 0) rounded = 0;  // no "-00"
    if (rounded < 0) return fmt::format("-{:02.0f}", -rounded);
    return fmt::format("{:02.0f}", rounded);
}
}  // namespace

std::string DateTimeUtil::GetFormattedRichText(double timeInSecond) {
    // A countdown past its end reads zero, not the wrapped-around "59 MIN 55 SEC" of -5 s.
    if (!(timeInSecond > 0)) timeInSecond = 0;
    double h = std::floor(timeInSecond / 3600);
    double r = timeInSecond - 3600 * h;
    double m = std::floor(r / 60);
    double sec = std::fmod(r, 60);
    if (h > 0) return TwoDigits(h) + kSmall + "H " + kSmallEnd + TwoDigits(m) + kSmall + "MIN" + kSmallEnd;
    return TwoDigits(m) + kSmall + "MIN " + kSmallEnd + TwoDigits(sec) + kSmall + "SEC" + kSmallEnd;
}

std::string DateTimeUtil::GetEmptyFormattedRichText() {
    return "00<size=70%>H</size> 00<size=70%>MIN</size>";
}

std::string DateTimeUtil::GetNotInitFormattedRichText() {
    return "--<size=70%>H</size> --<size=70%>MIN</size>";
}

std::string DateTimeUtil::GetFormattedDateStringForBrimbleClouds(std::chrono::system_clock::time_point date) {
    using namespace std::chrono;
    year_month_day ymd{floor<days>(date)};
    return fmt::format("{:04d}-{:02d}-{:02d}", int(ymd.year()), unsigned(ymd.month()), unsigned(ymd.day()));
}

}  // namespace vg
