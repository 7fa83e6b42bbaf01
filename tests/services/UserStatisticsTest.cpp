#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/GameSettings.h"
#include "engine/storage/Settings.h"
#include "services/UserStatistics.h"
#include "vocabulary/Logger.h"

using namespace vg;
using namespace std::chrono;

namespace {

class SessionStatisticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tmp = std::getenv("VG_TEST_TMP");
        _dir = std::filesystem::path(tmp ? tmp : "/tmp") / "session-stats";
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        engine::Settings::UseFolder(_dir.string());
    }
    void TearDown() override {
        engine::Clock::Reset();
        engine::Settings::UseFolder("");
    }
    // Starts a session at noon of the given day of January 2026.
    void SessionOnDay(int day) {
        auto when = sys_days(year(2026) / January / day) + hours(12);
        engine::Clock::SetLocalSource([when] { return engine::Clock::TimePoint(when); });
        UserStatistics::UpdateAppSessionStatistics();
    }
    std::filesystem::path _dir;
};

}  // namespace

TEST_F(SessionStatisticsTest, ConsecutiveDaysCountAndAGapResets) {
    SessionOnDay(1);
    EXPECT_EQ(UserStatistics::SequenceOpenDays(), 0) << "the first session starts the sequence at 0";
    SessionOnDay(2);
    SessionOnDay(3);
    EXPECT_EQ(UserStatistics::SequenceOpenDays(), 2);
    SessionOnDay(5);
    EXPECT_EQ(UserStatistics::SequenceOpenDays(), 0);
    SessionOnDay(5);
    EXPECT_EQ(UserStatistics::SequenceOpenDays(), 0);
    EXPECT_EQ(UserStatistics::NumberOfDeviceSessions(), 5);
}

TEST_F(SessionStatisticsTest, AClockSetBackLeavesTheSequence) {
    SessionOnDay(10);
    SessionOnDay(11);
    SessionOnDay(4);
    EXPECT_EQ(UserStatistics::SequenceOpenDays(), 1);
}

TEST_F(SessionStatisticsTest, UnreadableLastOpenIsReplacedByTheEarliestDate) {
    engine::Settings::SetString(UserStatistics::LastOpenAppKey, "yesterday-ish");
    EXPECT_EQ(UserStatistics::LastAppSession(), UserStatistics::EarliestDate());
    EXPECT_EQ(engine::Settings::GetString(UserStatistics::LastOpenAppKey),
              UserStatistics::FormatDate(UserStatistics::EarliestDate()));
    EXPECT_EQ(UserStatistics::LastAppSession(), UserStatistics::EarliestDate());
}

TEST_F(SessionStatisticsTest, DatesRoundTripThroughTheirTextForm) {
    auto when = UserStatistics::TimePoint(sys_days(year(2026) / December / 31) + hours(23) + minutes(59) +
                                          seconds(58));
    UserStatistics::SetLastAppSession(when);
    EXPECT_EQ(UserStatistics::LastAppSession(), when);
    UserStatistics::TimePoint parsed;
    for (const char* bad : {"", "2026-02-30 10:00:00", "2026-01-01 24:00:00", "2026-01-01 10:00:00x"})
        EXPECT_FALSE(UserStatistics::ParseDate(bad, parsed)) << bad;
}

TEST_F(SessionStatisticsTest, FirstPurchaseSessionIsKept) {
    EXPECT_EQ(UserStatistics::FirstSessionWithCharacterPurchase(), -1);
    SessionOnDay(1);
    SessionOnDay(2);
    UserStatistics::UpdatePurchaseStatistics();
    SessionOnDay(3);
    UserStatistics::UpdatePurchaseStatistics();
    EXPECT_EQ(UserStatistics::FirstSessionWithCharacterPurchase(), 2);
}

TEST_F(SessionStatisticsTest, WhatsNewKeys) {
    EXPECT_EQ(UserStatistics::GetWhatsNewPrefsKey(12), "UserSeenWhatsNewVersion12");
    EXPECT_FALSE(UserStatistics::HasSeenWhatsNew(12));
    UserStatistics::SetWhatsNewSeen(12);
    EXPECT_TRUE(UserStatistics::HasSeenWhatsNew(12));
    EXPECT_FALSE(UserStatistics::HasSeenWhatsNew(13));
}

TEST_F(SessionStatisticsTest, MuteSwitchesAreSavedAtOnce) {
    EXPECT_FALSE(GameSettings::IsMusicMuted());
    GameSettings::SetIsMusicMuted(true);
    GameSettings::SetIsSfxMuted(true);
    engine::Settings::UseFolder(_dir.string());  // read back from the file
    EXPECT_TRUE(GameSettings::IsMusicMuted());
    EXPECT_TRUE(GameSettings::IsSfxMuted());
    EXPECT_EQ(engine::Settings::GetInt("DontShowReviewPopup"), 1);
    EXPECT_EQ(engine::Settings::GetInt("DaysUntilShow"), 1);
}

TEST_F(SessionStatisticsTest, SensitiveChannelFollowsItsSwitch) {
    std::vector<std::string> lines;
    int hook = engine::Log::AddHook(
        [&](const std::string& c, const std::string&, engine::LogType) { lines.push_back(c); });
    Logger::SensitiveLog("[Tag]", "hidden");
    Logger::ToggleSensitive();
    Logger::SensitiveLog("[Tag]", "shown");
    Logger::Log("[Tag]", "plain");
    engine::Log::RemoveHook(hook);
#ifdef VG_NO_SENSITIVE_LOG
    // A release build writes nothing on the channel, whatever the switch.
    EXPECT_EQ(lines, (std::vector<std::string>{"[Tag] plain"}));
    EXPECT_FALSE(Logger::SensitiveLogIsEnabled());
#else
    EXPECT_EQ(lines, (std::vector<std::string>{"[Tag] shown", "[Tag] plain"}));
    EXPECT_TRUE(Logger::SensitiveLogIsEnabled());
#endif
}
