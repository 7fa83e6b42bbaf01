#pragma once
// Asking the player for a store review: after a coin purchase in the session that follows the
// session of the first purchase, and after a daily reward. The controller decides whether the
// question may be asked now, the ask-for-review window asks it and hands the answer back here.
//
// Every answer is kept with its time, so the waits after "later" (3 days) and "no" (30 days)
// count from that answer; showing the question marks "HasShownReviewKey"; "yes" is stored
// only once the store page has been handed to the platform's opener.

#include <ctime>
#include <functional>
#include <optional>
#include <string>

namespace vg {

enum class ReviewTrigger { FirstSessionPostFirstBuy = 0, PostDailyReward = 1 };

class ReviewPreferences {
public:
    enum class LastReviewOption { Yes = 0, No = 1, Later = 2, Unknown = 3 };
    static constexpr const char* LastReviewChosenKey = "LastReviewChosenKey";
    static constexpr const char* LastShowTimeDateKey = "LastShowTimeDate";
    static constexpr const char* HasShownReviewKey = "HasShownReviewKey";
    static constexpr const char* LastVersionShowKey = "LastVersionShowKey";
    static constexpr int DaysToWaitWhenChoosingLater = 3;
    static constexpr int DaysToWaitWhenChoosingNo = 30;

    static LastReviewOption LastReviewOptionChosen();
    static void SetLastReviewOptionChosen(LastReviewOption option);
    // Stored as local "MM/dd/yyyy HH:mm:ss"; none when never written or unreadable.
    static std::optional<std::time_t> LastTimeShowed();
    static void SetLastTimeShowed(std::time_t time);
    static bool HasShownReview();
    static void SetHasShownReview();
    static std::string LastVersionShowed();  // the current version when never written
    static void SetLastVersionShowed(const std::string& version);
};

class ReviewController {
public:
    static constexpr const char* StoreUrlKey = "review_store_url";
    static constexpr const char* DefaultStoreUrl = "https://play.google.com/store/apps/details?id=com.orvane.brimvale";
    static constexpr const char* YesAnswer = "YesButtonSelected";
    static constexpr const char* NoAnswer = "NoAnalyticsValue";
    static constexpr const char* LaterAnswer = "LaterAnalyticsValue";

    // True when the question was put to the player.
    static bool TryAskingForReview(ReviewTrigger trigger);
    static bool CanAskForReviewTrigger(ReviewTrigger trigger);
    static bool CanShowSkStoreKitReviewPopup() { return false; }

    // The window's answers.
    static void OnYesClicked();
    static void OnNoClicked();
    static void OnLaterClicked();
    // Opens the game's store page and remembers the time and version; false when the page
    // could not be opened.
    static bool ShowReview();

    // Opens the ask-for-review window; the shell installs it.
    static std::function<void()>& OpenWindow();
    // Now; tests set a clock of their own.
    static std::function<std::time_t()>& Clock();
    static void ResetSession() { _askedForReviewThisSession = false; }

private:
    static std::time_t Now();
    static int MajorOf(const std::string& version);
    static inline bool _askedForReviewThisSession = false;
};

}  // namespace vg
