// Local notifications against a test clock and time zones set in this process: dispatch times,
// the renewal gates, the start-up's permission step, storage of what the service accepted, and
// the report when a notification opens the game.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <set>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Settings.h"
#include "services/notifications/NotificationManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingAnalytics.h"

using namespace vg;

namespace {

// The process's time zone for one test; restored afterwards.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) {
        // getenv's pointer may go stale once setenv runs, so the old value is copied before Set
        // touches the variable.
        if (const char* old = std::getenv("TZ")) _old = old;
        Set(zone);
    }
    ~ZoneScope() {
        // A zone that was unset and one that was set to an empty text both leave _old empty, and
        // both are restored as unset.
        if (_old.empty())
            unsetenv("TZ");
        else
            setenv("TZ", _old.c_str(), 1);
        // The C library keeps the zone it last read, so the restored variable takes effect for
        // sure only after this call.
        tzset();
    }
    static void Set(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

private:
    std::string _old;
};

// Turns a local calendar time into epoch seconds, with month and day counted from 1. The result
// depends on the zone in force at the call, so a test must set the zone first.
std::time_t Local(int year, int month, int day, int hour = 0, int minute = 0) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    // A negative value makes mktime work out from the zone's rules whether summer time applies.
    // With 0, a summer date in the zone that changes its clocks would come out an hour off.
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

// The reverse of Local, read in the zone in force at the call. The weekday is part of the text
// because the dispatch hour depends on it, so an expectation shows both at once.
std::string LocalText(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%a %Y-%m-%d %H:%M", &tm);
    return text;
}

std::string Dispatch(const BrimbleLocalNotification& n) {
    return LocalText(static_cast<std::time_t>(n.DispatchDateEpochBaseRoundedToSeconds()));
}

// A service that answers as a test says: accept, refuse, or accept under another id.
struct ScriptedService : NotificationPluginDesktop {
    enum class Mode { Accept, Refuse, WrongId };
    explicit ScriptedService(Mode mode) : mode(mode) {}
    void ScheduleNotification(Answer onSuccess, Answer onFailure, const BrimbleLocalNotification& record,
                              const std::string&, const std::string&) override {
        // The answer arrives inside the call itself, before ScheduleNotification returns, and
        // carries the id as text. WrongId adds 50000, so a request for 2001 is answered with
        // "52001".
        if (mode == Mode::Refuse) onFailure("quota");
        if (mode == Mode::WrongId) onSuccess(std::to_string(record.Id + 50000));
        if (mode == Mode::Accept) onSuccess(std::to_string(record.Id));
    }
    Mode mode;
};

// Each test starts on Wednesday 6 January 2027 at 9:00 in UTC, with default configurations and a
// manager that remembers nothing. The manager, its hooks and the zone belong to the whole process,
// so TearDown puts back what SetUp or a test replaced.
class NotificationTest : public vg::testing::DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        // Has to come before the first use of Local below, which reads the zone.
        zone = std::make_unique<ZoneScope>("UTC0");
        events = vg::testing::InstallRecordingAnalytics();
        NotificationManager::Configs() = NotificationConfigs::Default();
        NotificationManager::Reset();
        // The clock reads the member at each call, so a test moves time just by assigning to now.
        NotificationClock::Source() = [this] { return now; };
        now = Local(2027, 1, 6, 9, 0);
    }
    void TearDown() override {
        // The function holds a pointer to this fixture, so it must be gone before the fixture is
        // destroyed.
        NotificationClock::Source() = {};
        NotificationPluginFactory::Override() = {};
        NotificationManager::Reset();
        NotificationManager::Configs() = NotificationConfigs::Default();
        zone.reset();
        DataFolderTest::TearDown();
    }
    // Tests that look at recorded analytics events step the runtime through here first.
    void Frames(int n = 3) {
        for (int i = 0; i < n; ++i) rt.Step(1 / 60.f);
    }
    // The ids the desktop service was last asked to schedule, in order.
    std::vector<int> Scheduled() {
        // Reads the desktop service's file from its start, so the list covers everything scheduled
        // since the file was last removed, including ids that were cancelled later.
        std::vector<int> ids;
        for (const auto& line : Lines(NotificationPluginDesktop::FileName))
            if (line["action"] == "schedule") ids.push_back(line["id"].get<int>());
        return ids;
    }
    // A fresh process on the same storage.
    void Restart() {
        // The stored settings stay, which is what makes this a restart and not a first start.
        // Removing the file makes Scheduled list only what the new run asks for.
        NotificationManager::Reset();
        std::filesystem::remove(std::filesystem::path(dir) / NotificationPluginDesktop::FileName);
    }

    engine::Runtime rt;
    vg::testing::RecordedEvents events;
    std::unique_ptr<ZoneScope> zone;
    std::time_t now = 0;
};

TEST_F(NotificationTest, DispatchTimesFollowTheWeekdayAndHourRules) {
    struct Case {
        const char* zone;
        LocalNotificationConfig config;
        std::time_t at;
        const char* due;
    };
    // In these zone texts the sign counts westward: EAST-2 is two hours ahead of UTC and WEST5
    // five hours behind. The last one moves its clocks on the last Sundays of March and October.
    for (const char* z : {"UTC0", "EAST-2", "WEST5", "CET-1CEST,M3.5.0,M10.5.0/3"}) {
        // Must run before the table is built, because its rows call Local, which gives other epoch
        // seconds in another zone.
        ZoneScope::Set(z);
        // Loot rows land 7 - |weekday - 2| days ahead, with Sunday as 0, plus the entry's own
        // days: Wednesday gives 6, the 12th, and 3001 adds 7, the 19th. Daily rows take the
        // current time plus four hours with the minutes dropped, so 21:30 becomes 01:00 the next
        // day. Retention rows count days from local midnight. Loot and retention fire at 20:00 on
        // weekdays and at 10:00 on weekends.
        const Case cases[] = {
            {z, {3000, 0, "l"}, Local(2027, 1, 6, 9), "Tue 2027-01-12 20:00"},  // Wednesday
            {z, {3000, 0, "l"}, Local(2027, 1, 4, 9), "Sun 2027-01-10 10:00"},  // Monday
            {z, {3000, 0, "l"}, Local(2027, 1, 3, 9), "Fri 2027-01-08 20:00"},  // Sunday
            {z, {3001, 7, "l"}, Local(2027, 1, 6, 9), "Tue 2027-01-19 20:00"},
            {z, {4000, 0, "d"}, Local(2027, 1, 6, 21, 30), "Thu 2027-01-07 01:00"},
            {z, {4000, 0, "d"}, Local(2027, 1, 6, 9, 15), "Wed 2027-01-06 13:00"},
            {z, {4001, 1, "d"}, Local(2027, 1, 6, 9, 15), "Thu 2027-01-07 13:00"},
            {z, {2001, 3, "r"}, Local(2027, 1, 6, 9), "Sat 2027-01-09 10:00"},
            {z, {2001, 1, "r"}, Local(2027, 1, 6, 23, 59), "Thu 2027-01-07 20:00"},
            // Across the spring change of the zone that has one: still 20:00 local.
            {z, {2001, 3, "r"}, Local(2027, 3, 26, 9), "Mon 2027-03-29 20:00"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.zone) + " id " + std::to_string(c.config._id) + " at " + LocalText(c.at));
            // DateToSchedule is handed only the midnight, so the hour that the daily rows depend
            // on has to come from the test clock.
            now = c.at;
            const auto t = NotificationManager::DateToSchedule(c.config, NotificationClock::LocalMidnight(c.at));
            EXPECT_EQ(LocalText(t), c.due);
        }
    }
}

TEST_F(NotificationTest, NoTwoRecordsShareATimeWithinABatchOrWithStoredOnes) {
    NotificationKindConfig kind;
    kind.contents = {{"a", "ta", "ca", "A", NotificationTag::Retention},
                     {"b", "tb", "cb", "B", NotificationTag::Retention},
                     {"c", "tc", "cc", "C", NotificationTag::Retention}};
    // All three entries ask for the same day, so each of them would get Thursday 20:00 if nothing
    // kept them apart.
    kind.configs = {{2001, 1, "one"}, {2002, 1, "two"}, {2003, 1, "three"}};
    const std::time_t today = NotificationClock::LocalMidnight(now);  // Wednesday
    // A stored notification holds Friday's slot.
    const std::set<int64_t> taken = {BrimbleLocalNotification::FileTimeOf(Local(2027, 1, 8, 20))};
    // A clash moves a record on by a day, and the hour then follows the new weekday: the second
    // goes from Thursday past Friday to Saturday at 10:00, not 20:00.
    const auto records = NotificationManager::MakeRecords(kind, today, taken, 7);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(Dispatch(records[0]), "Thu 2027-01-07 20:00");
    EXPECT_EQ(Dispatch(records[1]), "Sat 2027-01-09 10:00") << "Thursday is this batch's, Friday is stored";
    EXPECT_EQ(Dispatch(records[2]), "Sun 2027-01-10 10:00");
    // A set, because the test does not fix which entry gets which text, only that the three texts
    // are used once each.
    std::set<std::string> texts;
    for (const auto& r : records) {
        texts.insert(r._localNotificationContentData._id);
        // The link carries the two ids that OnNotificationTrigger takes when a notification opens
        // the game.
        EXPECT_EQ(r._deepLink, "brimvale://home?trigger=notification&notificationId=" + std::to_string(r.Id) +
                                   "&notificationContentId=" + r._localNotificationContentData._id);
    }
    EXPECT_EQ(texts, (std::set<std::string>{"a", "b", "c"})) << "each text once";
}

TEST_F(NotificationTest, EntriesWithoutATextAreLeftOutNotReadPastTheList) {
    vgtest::LogCapture log;
    NotificationKindConfig kind;
    kind.contents = {{"a", "ta", "ca", "A", NotificationTag::Engagement}};
    // Three entries share one text. The first entry gets it, and the other two are dropped and
    // reported together in a single warning.
    kind.configs = {{1001, 7, "one"}, {1002, 14, "two"}, {1003, 21, "three"}};
    const auto records = NotificationManager::MakeRecords(kind, NotificationClock::LocalMidnight(now), {}, 1);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Id, 1001);
    EXPECT_EQ(log.Count("2 entries have no text", engine::LogType::Warning), 1);
}

TEST_F(NotificationTest, ARefusedPermissionSchedulesNothingAndIsAskedAgain) {
    // The desktop service takes its permission answer from this setting, so 0 plays a player who
    // refuses.
    engine::Settings::SetInt(NotificationPluginDesktop::PermittedKey, 0);
    NotificationManager::NotificationStartupOperation();
    EXPECT_TRUE(Scheduled().empty());
    EXPECT_FALSE(engine::Settings::HasKey(NotificationPreferences::AskedKey)) << "a refusal is not a success";
    // The loot date must stay unwritten too. A stored date would hold back the loot notifications
    // on the later start, although none had been scheduled.
    EXPECT_FALSE(engine::Settings::HasKey(NotificationPreferences::LootKey));

    engine::Settings::SetInt(NotificationPluginDesktop::PermittedKey, 1);
    Restart();
    NotificationManager::NotificationStartupOperation();
    EXPECT_EQ(engine::Settings::GetInt(NotificationPreferences::AskedKey), 1);
    // The order is part of the expectation: the groups follow one another, and ids rise within
    // each group.
    EXPECT_EQ(Scheduled(), (std::vector<int>{3000, 3001, 1001, 1002, 1003, 1004, 2001, 2002, 2003}))
        << "first start: loot box, engagement, retention";
}

TEST_F(NotificationTest, StartUpWritesEachNotificationAndStoresWhatTheServiceAccepted) {
    NotificationManager::Localize() = [](const std::string& key) { return "text of " + key; };
    NotificationManager::NotificationStartupOperation();
    // TearDown does not clear this hook, so it is reset before the first assertion that could
    // leave the test early. Otherwise later tests would get these texts.
    NotificationManager::Localize() = {};
    const auto lines = Lines(NotificationPluginDesktop::FileName);
    // Stays null unless a matching line turns up, which the assertion after the loop relies on
    // before it indexes into the object.
    nlohmann::json retention;
    for (const auto& line : lines)
        if (line["action"] == "schedule" && line["id"] == 2002) retention = line;
    ASSERT_FALSE(retention.is_null());
    EXPECT_EQ(retention["localTime"], "2027-01-09T10:00:00") << "three days on, a Saturday";
    // rfind with position 0 matches only at the start, so this is a prefix test. The rest of the
    // key depends on which text was picked, which the test leaves open.
    EXPECT_EQ(retention["title"].get<std::string>().rfind("text of Notification_retention_", 0), 0u);
    EXPECT_EQ(retention["deepLink"].get<std::string>().rfind(
                  "brimvale://home?trigger=notification&notificationId=2002&notificationContentId=retention_", 0),
              0u);
    const auto stored = nlohmann::json::parse(engine::Settings::GetString("notification_2002"));
    EXPECT_EQ(stored["_analyticsId"], "retention_day_3");
    EXPECT_FALSE(stored.contains("Id")) << "the id is the key's suffix";
    // The stored record and the service's file use different units for the same moment. Converting
    // the file's epoch seconds ties the two together.
    EXPECT_EQ(stored["_dispatchDate"].get<int64_t>(),
              BrimbleLocalNotification::FileTimeOf(retention["time"].get<std::time_t>()));
    // The text is month/day/year. Its time part does not show the 9:00 of the start, so only the
    // date carries information.
    EXPECT_EQ(engine::Settings::GetString(NotificationPreferences::EngagementKey), "01/06/2027 12:00:00");
    EXPECT_EQ(engine::Settings::GetString(NotificationPreferences::LootKey), "01/06/2027 12:00:00");

    // The next day's start replaces the retention notifications only.
    now = Local(2027, 1, 7, 9);
    // One day later the engagement and loot dates written by the first start still hold their
    // groups back, so three ids are left.
    Restart();
    NotificationManager::NotificationStartupOperation();
    EXPECT_EQ(Scheduled(), (std::vector<int>{2001, 2002, 2003}));
    // The removal must be the first line: if it came after the new requests, it would cancel them
    // as well.
    const auto removed = Lines(NotificationPluginDesktop::FileName).front();
    EXPECT_EQ(removed["action"], "remove");
    EXPECT_EQ(removed["ids"], (nlohmann::json{2001, 2002, 2003}));
}

TEST_F(NotificationTest, TheServicesRefusalsAndStrayAnswersStoreNothing) {
    vgtest::LogCapture log;
    for (auto mode : {ScriptedService::Mode::Refuse, ScriptedService::Mode::WrongId}) {
        NotificationPluginFactory::Override() = [mode] { return std::make_unique<ScriptedService>(mode); };
        // Without this the second mode would run on what the manager kept from the first.
        NotificationManager::Reset();
        NotificationManager::NotificationStartupOperation();
        // 2001 is requested in both rounds, so its missing record shows that neither a refusal nor
        // a foreign id leads to storage.
        EXPECT_FALSE(engine::Settings::HasKey("notification_2001"));
    }
    // One warning for each of the nine ids that a first start requests.
    EXPECT_EQ(log.Count("[NotificationSchedulerBus] failure: quota", engine::LogType::Warning), 9);
    EXPECT_EQ(log.Count("[NotificationSchedulerBus] Wrong notification arrived: 52001", engine::LogType::Error), 1);
}

TEST_F(NotificationTest, EngagementRenewsAfterTwentyNineLocalDaysInEveryZone) {
    for (const char* z : {"UTC0", "EAST-2", "WEST5", "CET-1CEST,M3.5.0,M10.5.0/3"}) {
        SCOPED_TRACE(z);
        ZoneScope::Set(z);
        // Drops the date stored in the previous zone, which would otherwise keep this zone's start
        // from writing its own.
        engine::Settings::DeleteAll();
        NotificationManager::Reset();
        now = Local(2027, 3, 1, 9);
        NotificationManager::NotificationStartupOperation();
        ASSERT_EQ(engine::Settings::GetString(NotificationPreferences::EngagementKey), "03/01/2027 12:00:00");
        // Only 28 dates have passed here. Two minutes later it is the 30th and the gate opens,
        // although just over 28 and a half days have gone by since 9:00 on the 1st. Counting
        // elapsed seconds would fail this, all the more in the zone that loses an hour on the
        // 28th.
        now = Local(2027, 3, 29, 23, 59);
        EXPECT_FALSE(NotificationManager::EngagementAllowed(true));
        now = Local(2027, 3, 30, 0, 1);
        EXPECT_TRUE(NotificationManager::EngagementAllowed(true));
        EXPECT_FALSE(NotificationManager::EngagementAllowed(false)) << "never when not registered";
    }
}

TEST_F(NotificationTest, DailyAndLootGatesCountLocalDays) {
    // Daily reward: 10 days.
    NotificationManager::ScheduleDailyRewardNotification();
    EXPECT_EQ(Scheduled(), (std::vector<int>{4000, 4001}));
    now = Local(2027, 1, 15, 23);
    Restart();
    NotificationManager::ScheduleDailyRewardNotification();
    EXPECT_TRUE(Scheduled().empty()) << "9 days later";
    // Ten dates on from the 6th but less than ten times 24 hours after 9:00, so the gate must
    // compare dates.
    now = Local(2027, 1, 16, 0, 30);
    NotificationManager::ScheduleDailyRewardNotification();
    EXPECT_EQ(Scheduled(), (std::vector<int>{4000, 4001}));

    // Loot box: more than 21 - |weekday - 2| days.
    NotificationPreferences::WriteDate(NotificationPreferences::LootKey, Local(2027, 1, 1));  // a Friday
    now = Local(2027, 1, 19, 9);  // Tuesday, 18 days: needs more than 21
    EXPECT_FALSE(NotificationManager::LootAllowed(true));
    now = Local(2027, 1, 23, 9);  // Saturday, 22 days: needs more than 17
    EXPECT_TRUE(NotificationManager::LootAllowed(true));
    now = Local(2027, 1, 20, 9);  // Wednesday, 19 days: needs more than 20
    EXPECT_FALSE(NotificationManager::LootAllowed(true));
}

TEST_F(NotificationTest, OpeningALootBoxOnAMondayDropsTheFirstLootNotification) {
    now = Local(2027, 1, 4, 9);  // Monday
    NotificationManager::RescheduleLootNotification();
    // Both ids appear because the file is a running log: 3000 is scheduled first and then
    // cancelled, and the cancellation is the last line.
    EXPECT_EQ(Scheduled(), (std::vector<int>{3000, 3001}));
    EXPECT_FALSE(engine::Settings::HasKey("notification_3000"));
    EXPECT_TRUE(engine::Settings::HasKey("notification_3001"));
    const auto last = Lines(NotificationPluginDesktop::FileName).back();
    EXPECT_EQ(last["ids"], (nlohmann::json{3000}));
}

TEST_F(NotificationTest, AStoredDateThatCannotBeReadIsReportedAndReset) {
    // Month 13, day 45 and hour 25 are all out of range, although the text has the right shape.
    engine::Settings::SetString(NotificationPreferences::EngagementKey, "13/45/2027 25:00:00");
    // Reading has a side effect: it reports the bad text and overwrites it with the year 1 date
    // checked below. That date is so far back that the engagement gate opens again.
    EXPECT_EQ(NotificationPreferences::ReadDate(NotificationPreferences::EngagementKey), std::nullopt);
    EXPECT_EQ(engine::Settings::GetString(NotificationPreferences::EngagementKey), "01/01/0001 12:00:00");
    EXPECT_TRUE(NotificationManager::EngagementAllowed(true));
    bool reported = false;
    for (const auto& line : Lines("crash.jsonl"))
        if (line.dump().find("Last date string for engagement_notification_scheduled_date : 13/45/2027") !=
            std::string::npos)
            reported = true;
    EXPECT_TRUE(reported);
}

TEST_F(NotificationTest, ANotificationThatOpensTheGameIsReportedOnceWithACheckedContentId) {
    NotificationManager::NotificationStartupOperation();
    // The start-up picks the text, so its id and its analytics name are read back from storage to
    // build the rows below.
    const auto record = nlohmann::json::parse(engine::Settings::GetString("notification_2002"));
    const std::string ownContent = record["_localNotificationContentData"]["_id"];
    const std::string ownName = record["_localNotificationContentData"]["_analyticsMetadata"];
    struct Case {
        std::string id, contentId;
        bool sent;
        std::string reported;
    };
    // The order matters, since the second 2002 row relies on the first having used up the record.
    // An id must be numeric as a whole and have a stored record, or nothing is sent. A well-formed
    // content id that differs from the stored one is reported as given, the notification's own one
    // by its analytics name, and one of 65 characters as "invalid".
    const Case cases[] = {
        {"2x", ownContent, false, ""},
        {"", ownContent, false, ""},
        {"9999", ownContent, false, ""},
        {"2001", "retention_099", true, "retention_099"},
        {"2002", ownContent, true, ownName},
        {"2002", ownContent, false, ""},  // already forgotten
        {"2003", std::string(65, 'a'), true, "invalid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id + " " + c.contentId);
        events->clear();
        NotificationManager::OnNotificationTrigger(c.id, c.contentId);
        Frames();
        ASSERT_EQ(events->size(), c.sent ? 1u : 0u);
        if (!c.sent) continue;
        EXPECT_EQ((*events)[0].name, "notification_trigger");
        EXPECT_EQ((*events)[0].Get("notificationContentId"), c.reported);
        EXPECT_EQ((*events)[0].Get("notificationTag"), "Retention");
        // Reporting deletes the stored record, which is what stops a second report for the same
        // notification.
        EXPECT_FALSE(engine::Settings::HasKey("notification_" + c.id));
    }
    for (const char* unsafe : {"a b", "<script>", "x\"y", "a%20b"}) {
        NotificationManager::Reset();
        // The trigger uses up 2001 each time, so it has to be scheduled and stored again before
        // the next text is tried.
        NotificationManager::NotificationStartupOperation();
        events->clear();
        NotificationManager::OnNotificationTrigger("2001", unsafe);
        Frames();
        ASSERT_EQ(events->size(), 1u) << unsafe;
        // A bad content id does not suppress the event. It only replaces the text, so the opening
        // is still counted.
        EXPECT_EQ((*events)[0].Get("notificationContentId"), "invalid") << unsafe;
    }
}

}  // namespace
