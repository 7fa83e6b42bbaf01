/*
 * Decides when the player may be asked for a store review, and stores the answer in the settings.
 * A trigger first passes its own test, then the wait that belongs to the last answer; only then is
 * the session marked and the window opened. The window's answer comes back through one of the
 * click handlers, which write the time and choice that the next decision reads. The session flag
 * lives in memory only, while the rest persists through Settings.
 */
#include "services/review/ReviewController.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "services/UserStatistics.h"
#include "services/deeplinks/ExternalAppOpener.h"
#include "services/device/VelkoDeviceInfo.h"
#include "services/events/GameEvents.h"

namespace vg {

using engine::Settings;

ReviewPreferences::LastReviewOption ReviewPreferences::LastReviewOptionChosen() {
    // A missing value reads as 3, Unknown, which sets no wait. Stored numbers outside the enum are
    // clamped before the cast, so 7 also becomes Unknown.
    return static_cast<LastReviewOption>(std::clamp(Settings::GetInt(LastReviewChosenKey, 3), 0, 3));
}

void ReviewPreferences::SetLastReviewOptionChosen(LastReviewOption option) {
    Settings::SetInt(LastReviewChosenKey, static_cast<int>(option));
    Settings::Save();
}

std::optional<std::time_t> ReviewPreferences::LastTimeShowed() {
    if (!Settings::HasKey(LastShowTimeDateKey)) return std::nullopt;
    std::tm tm{};
    char tail = 0;
    // The seventh field catches trailing characters: exactly 6 conversions means the text ended
    // after the seconds, and 7 means that something followed.
    const int read = std::sscanf(Settings::GetString(LastShowTimeDateKey).c_str(), "%2d/%2d/%4d %2d:%2d:%2d%c",
                                 &tm.tm_mon, &tm.tm_mday, &tm.tm_year, &tm.tm_hour, &tm.tm_min, &tm.tm_sec, &tail);
    if (read != 6) return std::nullopt;
    // std::tm counts months from 0 and years from 1900, so 03/09/2024 becomes month 2 and year
    // 124. The negative daylight-saving flag lets mktime work out whether it applied at that local
    // time.
    tm.tm_mon -= 1;
    tm.tm_year -= 1900;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

void ReviewPreferences::SetLastTimeShowed(std::time_t time) {
    std::tm tm{};
    // Local time, because LastTimeShowed reads the text back with mktime. The format must match
    // the pattern scanned there; its 19 characters and the terminator fit the buffer.
    localtime_r(&time, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &tm);
    Settings::SetString(LastShowTimeDateKey, text);
    Settings::Save();
}

bool ReviewPreferences::HasShownReview() { return Settings::HasKey(HasShownReviewKey); }

void ReviewPreferences::SetHasShownReview() {
    // Only the presence of the key is tested by HasShownReview, not the number.
    Settings::SetInt(HasShownReviewKey, 1);
    Settings::Save();
}

std::string ReviewPreferences::LastVersionShowed() {
    return Settings::GetString(LastVersionShowKey, ApplicationVersionText());
}

void ReviewPreferences::SetLastVersionShowed(const std::string& version) {
    Settings::SetString(LastVersionShowKey, version);
    Settings::Save();
}

std::function<void()>& ReviewController::OpenWindow() {
    static std::function<void()> open;
    return open;
}

std::function<std::time_t()>& ReviewController::Clock() {
    static std::function<std::time_t()> clock;
    return clock;
}

std::time_t ReviewController::Now() { return Clock() ? Clock()() : std::time(nullptr); }

int ReviewController::MajorOf(const std::string& version) {
    int major = 0;
    // Reads the leading digits only: "2.10.1" gives 2, and text that does not start with a number
    // gives 0.
    return std::sscanf(version.c_str(), "%d", &major) == 1 ? major : 0;
}

namespace {

// Whole days between two times (the days part of the difference).
int WholeDays(std::time_t from, std::time_t to) { return static_cast<int>((to - from) / 86400); }

}  // namespace

bool ReviewController::CanAskForReviewTrigger(ReviewTrigger trigger) {
    if (trigger == ReviewTrigger::FirstSessionPostFirstBuy) {
        // True in one session only: with the first purchase in session 4, the question may come in
        // session 5 but not in session 6.
        const bool can = UserStatistics::NumberOfDeviceSessions() ==
                             UserStatistics::FirstSessionWithCharacterPurchase() + 1 &&
                         !_askedForReviewThisSession;
        engine::Log::Debug(std::string("Can I ask for post buy trigger? ") + (can ? "True" : "False"));
        return can;
    }
    if (trigger == ReviewTrigger::PostDailyReward) {
        const auto last = ReviewPreferences::LastTimeShowed();
        // This trigger cannot bring the very first question, since an earlier one must have set
        // the mark. More than 2 whole days means at least 72 hours since the stored time; an
        // unreadable or missing time does not block.
        const bool can = ReviewPreferences::HasShownReview() && (!last || WholeDays(*last, Now()) > 2) &&
                         !_askedForReviewThisSession;
        engine::Log::Debug(std::string("Can I ask for daily reward trigger? ") + (can ? "True" : "False"));
        return can;
    }
    return false;
}

bool ReviewController::TryAskingForReview(ReviewTrigger trigger) {
    if (!CanAskForReviewTrigger(trigger)) return false;
    using Option = ReviewPreferences::LastReviewOption;
    const Option last = ReviewPreferences::LastReviewOptionChosen();
    const auto lastTime = ReviewPreferences::LastTimeShowed();
    // Without a stored time the count is made huge, so neither wait below can hold the question
    // back.
    const int days = lastTime ? WholeDays(*lastTime, Now()) : 1 << 30;
    if (last == Option::Later && days < ReviewPreferences::DaysToWaitWhenChoosingLater) return false;
    if (last == Option::No && days < ReviewPreferences::DaysToWaitWhenChoosingNo) return false;
    // After a "yes", only a higher major version allows a new question: reviewed at 1.9.0, the
    // player is not asked at 1.10.0 but may be at 2.0.0.
    if (last == Option::Yes && MajorOf(ReviewPreferences::LastVersionShowed()) >= MajorOf(ApplicationVersionText()))
        return false;
    // Marked before the window opens, so a second trigger in this session is refused whatever the
    // player answers.
    _askedForReviewThisSession = true;
    ReviewPreferences::SetHasShownReview();
    if (OpenWindow())
        OpenWindow()();
    else
        engine::Log::Warning("[ReviewController] no ask-for-review window to open");
    return true;
}

bool ReviewController::ShowReview() {
    // The address in the settings takes precedence over the default. If opening fails, the time
    // and version stay as they were.
    if (!PlatformUrlOpenerFactory::Create()->Open(Settings::GetString(StoreUrlKey, DefaultStoreUrl))) return false;
    ReviewPreferences::SetLastTimeShowed(Now());
    ReviewPreferences::SetLastVersionShowed(ApplicationVersionText());
    return true;
}

void ReviewController::OnYesClicked() {
    ReviewAnalyticsEvent(YesAnswer).Send();
    // Kept as the answer only once the store page is open: otherwise the player is asked again.
    if (ShowReview()) ReviewPreferences::SetLastReviewOptionChosen(ReviewPreferences::LastReviewOption::Yes);
}

void ReviewController::OnNoClicked() {
    ReviewAnalyticsEvent(NoAnswer).Send();
    // The 30-day wait starts at this answer. No version is stored, as the version test applies
    // only after a "yes".
    ReviewPreferences::SetLastTimeShowed(Now());
    ReviewPreferences::SetLastReviewOptionChosen(ReviewPreferences::LastReviewOption::No);
}

void ReviewController::OnLaterClicked() {
    ReviewAnalyticsEvent(LaterAnswer).Send();
    ReviewPreferences::SetLastTimeShowed(Now());
    ReviewPreferences::SetLastReviewOptionChosen(ReviewPreferences::LastReviewOption::Later);
}

}  // namespace vg
