// Backend dates as the missions read them: the same in every language and time zone, days
// counted as UTC days, an empty date read as the earliest time.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

#include "economy/missions/MissionDates.h"
#include "economy/missions/MissionMapper.h"

namespace vgtest {
namespace {

using vg::MissionDates;

// 1798675200 is 20818 times 86400, an exact UTC midnight. The cases below can therefore add plain
// hours and minutes to it, and a bare date must parse to this very number.
constexpr int64_t kNewYearsEve = 1798675200;  // 2026-12-31T00:00:00Z

// An offset is subtracted to reach UTC: 01:00 at +02:00 on New Year's Day is 23:00 the day before,
// and 22:30 at -01:30 is 24:00, which is the next midnight. Fractions of a second are dropped, and
// trailing text, an impossible hour or a 29 February outside a leap year gives no value.
TEST(MissionDates, RoundTripTextsReadTheSameInAnyZoneAndCulture) {
    struct Case {
        const char* text;
        std::optional<int64_t> expected;
    } cases[] = {
        {"2026-12-31", kNewYearsEve},
        {"2026-12-31T18:05:00Z", kNewYearsEve + 18 * 3600 + 5 * 60},
        {"2026-12-31T18:05:00.1234567Z", kNewYearsEve + 18 * 3600 + 5 * 60},
        {"2026-12-31T18:05:00", kNewYearsEve + 18 * 3600 + 5 * 60},  // no zone: UTC
        {"2027-01-01T01:00:00+02:00", kNewYearsEve + 23 * 3600},     // 23:00 UTC of the eve
        {"2026-12-31T22:30:00-01:30", kNewYearsEve + 24 * 3600},
        {"2024-02-29", 1709164800},
        {"2026-02-29", std::nullopt},
        {"31/12/2026", std::nullopt},
        {"2026-12-31T25:00:00Z", std::nullopt},
        {"2026-12-31T10:00:00Zjunk", std::nullopt},
        {"", std::nullopt},
    };
    // Another zone and another culture's number format change nothing.
    setenv("TZ", "Pacific/Kiritimati", 1);
    // setenv alone changes only the environment; tzset makes the C library take up the new zone.
    // Kiritimati is 14 hours ahead of UTC, so a parse that went through local time would miss by
    // that much.
    tzset();
    std::setlocale(LC_ALL, "pt_BR.UTF-8");
    for (const auto& c : cases) EXPECT_EQ(MissionDates::Parse(c.text), c.expected) << c.text;
    EXPECT_EQ(MissionDates::ParseOrEarliest(""), MissionDates::Earliest);
    // 86399 is the last second of the day and 86400 the first of the next, so this pair pins where
    // the date turns over.
    EXPECT_EQ(MissionDates::FormatDate(kNewYearsEve + 86399), "2026-12-31");
    EXPECT_EQ(MissionDates::FormatDate(kNewYearsEve + 86400), "2027-01-01");
    EXPECT_EQ(MissionDates::FormatDate(951782400), "2000-02-29");
    // At 23:00 there are 86400 - 82800 = 3600 seconds left.
    EXPECT_EQ(MissionDates::SecondsToNextMidnight(kNewYearsEve + 23 * 3600), 3600);
    EXPECT_LT(MissionDates::Day(MissionDates::Earliest), MissionDates::Day(0));
    // Locale and zone belong to the whole process, so they are put back for the tests that run
    // after this one. The checks above are EXPECTs, which do not return early, so a failed one
    // still reaches this point.
    std::setlocale(LC_ALL, "C");
    unsetenv("TZ");
    tzset();
}

// An empty last completion becomes the earliest time, while an empty next availability becomes no
// value at all. Code that reads a mapped mission has to treat the two differently.
TEST(MissionMapper, BoardEntriesMapByTypeAndAnEmptyLastCompletionIsTheEarliest) {
    vg::MissionMapper mapper;
    vg::BrimbleCloudsMissionStatus daily{"DAILY", "REPEATING", 2, "", "2026-12-31T04:00:00Z", {}};
    const vg::Mission mapped = mapper.MapTo(daily);
    EXPECT_EQ(mapped.Type, vg::MissionType::Daily);
    EXPECT_EQ(mapped.Status, vg::MissionStatus::Repeating);
    EXPECT_EQ(mapped.LastCompletedAt, MissionDates::Earliest) << "the entry is kept, dated the earliest";
    EXPECT_EQ(mapped.NextAvailableAt, kNewYearsEve + 4 * 3600);

    vg::BrimbleCloudsMissionStatus quests{"DAILY_QUEST", "REPEATING", 1, "2026-12-31T09:00:00Z", "",
                                          {{"2026-12-31", "q1", "COMPLETED"}, {"", "q2", "done"}}};
    const vg::Mission q = mapper.MapTo(quests);
    ASSERT_EQ(q.Quests.size(), 2u);
    EXPECT_EQ(q.Quests[0]._questDate, kNewYearsEve);
    EXPECT_EQ(q.Quests[0]._status, vg::MissionStatus::Completed);
    // The status "done" is not recognised, yet the quest stays in the list with an Unknown status.
    EXPECT_EQ(q.Quests[1]._status, vg::MissionStatus::Unknown);
    EXPECT_FALSE(q.NextAvailableAt.has_value());

    for (const char* text : {"welcome", "WEEKLY", ""}) EXPECT_EQ(vg::MissionMapper::ParseType(text), vg::MissionType::Unknown);
    EXPECT_EQ(vg::MissionMapper::FormatType(vg::MissionType::Unknown), "unknown");
    EXPECT_EQ(vg::MissionMapper::FormatFilter(vg::Filters::AdReward), "AD_REWARD");
    EXPECT_EQ(vg::MissionMapper::ParseFilter("free"), vg::Filters::Unknown);
}

}  // namespace
}  // namespace vgtest
