#pragma once
// Countdown and date texts. Unit letters are drawn at 70 % size.

#include <chrono>
#include <string>

namespace vg {

struct DateTimeUtil {
    // "HH<H> MM<MIN>" from an hour on, else "MM<MIN> SS<SEC>", numbers rounded, two digits at least.
    // Negative durations (and NaN) read as 0.
    static std::string GetFormattedRichText(double timeInSecond);
    static std::string GetEmptyFormattedRichText();
    // Shown before a countdown's end is known.
    static std::string GetNotInitFormattedRichText();
    // "yyyy-MM-dd", the form the game backend takes.
    static std::string GetFormattedDateStringForBrimbleClouds(std::chrono::system_clock::time_point date);
};

}  // namespace vg
