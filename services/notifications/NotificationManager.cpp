/*
 * Plans, stores and withdraws the game's local notifications, and reports the ones that opened the
 * game. A start, a daily-reward call or a loot reschedule checks that notifications are allowed
 * and that enough days have passed, then ScheduleKind turns a kind into records and hands them to
 * a scheduler bus. The bus passes them to the plugin, and a record reaches the settings only when
 * the plugin answers with its id. Those stored records come back twice: their dispatch times keep
 * later batches off the same moment, and OnNotificationTrigger needs them to describe an opened
 * notification. The persistence controller is one shared static object, built on first use from
 * the ids in Configs().
 */
#include "services/notifications/NotificationManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "services/crash/CrashReporting.h"
#include "services/events/GameEvents.h"

namespace vg {
namespace {

// Works on a tm of its own through localtime_r, because std::localtime returns a buffer shared by
// the whole process.
std::tm LocalTm(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

std::time_t FromLocal(std::tm tm) {
    // With -1, mktime works out itself whether daylight saving applies. The callers change day or
    // hour fields after the split, so the old flag may no longer fit the new date. mktime also
    // carries fields that are out of range: 30 January plus 3 days is day 33, which becomes 2
    // February.
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // The year is counted from March, so January and February belong to the year before and a leap
    // day falls at its very end. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe
    // 135080; 4 * 146097 + 135080 - 719468 gives 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// Numbers the calendar day instead of dividing seconds by 86400, so a local day of 23 or 25 hours
// at a clock change still counts as one day.
int64_t LocalDayNumber(std::time_t t) {
    const std::tm tm = LocalTm(t);
    return DaysFromCivil(tm.tm_year + 1900, static_cast<unsigned>(tm.tm_mon + 1), static_cast<unsigned>(tm.tm_mday));
}

bool IsLootId(int32_t id) { return id >= NotificationConfigs::FirstLootId && id <= NotificationConfigs::LastLootId; }
bool IsDailyId(int32_t id) { return id == NotificationConfigs::FirsDailyId || id == NotificationConfigs::SecondDailyId; }

}  // namespace

std::function<std::time_t()>& NotificationClock::Source() {
    static std::function<std::time_t()> source;
    return source;
}

// The source is looked up at every call, so a clock that is set or emptied later takes effect at
// once.
std::time_t NotificationClock::Now() { return Source() ? Source()() : std::time(nullptr); }

std::time_t NotificationClock::LocalMidnight(std::time_t t) {
    std::tm tm = LocalTm(t);
    tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
    return FromLocal(tm);
}

std::time_t NotificationClock::AddDays(std::time_t midnight, int days) {
    std::tm tm = LocalTm(midnight);
    tm.tm_mday += days;
    tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
    return FromLocal(tm);
}

std::time_t NotificationClock::AtHour(std::time_t midnight, int hour) {
    // The hour may exceed 23, which DateToSchedule relies on: 26 becomes 2 o'clock on the
    // following day.
    std::tm tm = LocalTm(midnight);
    tm.tm_hour = hour;
    tm.tm_min = tm.tm_sec = 0;
    return FromLocal(tm);
}

int NotificationClock::WeekDay(std::time_t t) { return LocalTm(t).tm_wday; }
int NotificationClock::Hour(std::time_t t) { return LocalTm(t).tm_hour; }

// Time of day plays no part: from 23:59 to 00:01 the next day is 1. The result is negative when
// `to` lies on an earlier day.
int NotificationClock::DaysBetween(std::time_t from, std::time_t to) {
    return static_cast<int>(LocalDayNumber(to) - LocalDayNumber(from));
}

// --- persistence ---

LocalNotificationPersistenceController::LocalNotificationPersistenceController(const std::vector<int32_t>& ids) {
    // Fills the cache up front, since RetrieveStoredNotificationDates reads nothing else. Repeated
    // ids are loaded once, and an entry that FromJson cannot turn into a record is left out of the
    // cache.
    for (int32_t id : ids) {
        if (_localNotificationCache.count(id)) continue;
        const std::string key = KeyPrefix + std::to_string(id);
        if (!engine::Settings::HasKey(key)) continue;
        if (auto record = BrimbleLocalNotification::FromJson(engine::Settings::GetString(key), id))
            _localNotificationCache[id] = *record;
    }
}

// Falls back to the settings for an id the constructor was not given or could not find, and caches
// what it reads. The caller receives a copy, so it stays valid after the record is removed.
std::optional<BrimbleLocalNotification> LocalNotificationPersistenceController::RetrieveLocalNotification(int32_t id) {
    if (auto it = _localNotificationCache.find(id); it != _localNotificationCache.end()) return it->second;
    const std::string key = KeyPrefix + std::to_string(id);
    if (!engine::Settings::HasKey(key)) return std::nullopt;
    auto record = BrimbleLocalNotification::FromJson(engine::Settings::GetString(key), id);
    if (record) _localNotificationCache[id] = *record;
    return record;
}

// Saves at once, because the answer that leads here may be the last thing to happen before the
// game is closed.
void LocalNotificationPersistenceController::StoreLocalNotification(const BrimbleLocalNotification& record) {
    engine::Settings::SetString(KeyPrefix + std::to_string(record.Id), record.ToJson().dump());
    engine::Settings::Save();
    _localNotificationCache[record.Id] = record;
}

void LocalNotificationPersistenceController::RemoveLocalNotificationPersistence(const std::vector<int32_t>& ids) {
    for (int32_t id : ids) {
        engine::Settings::DeleteKey(KeyPrefix + std::to_string(id));
        _localNotificationCache.erase(id);
    }
    // One save covers the whole list. Ids without a stored record pass through the loop as well.
    engine::Settings::Save();
}

// Covers the cached records only. A record whose time has passed still counts until it is opened
// or its kind is renewed.
std::vector<int64_t> LocalNotificationPersistenceController::RetrieveStoredNotificationDates() const {
    std::vector<int64_t> dates;
    for (const auto& [id, record] : _localNotificationCache) dates.push_back(record._dispatchDate);
    return dates;
}

// --- preferences ---

std::string NotificationPreferences::FormatDate(std::time_t localMidnight) {
    const std::tm tm = LocalTm(localMidnight);
    char text[64];
    // The remainders bound each number to its width, so the text keeps the fixed length ReadDate
    // expects. 5 March 2024 gives "03/05/2024 12:00:00", where 12 is midnight on a 12-hour clock.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d 12:00:00", (tm.tm_mon + 1) % 100, tm.tm_mday % 100,
                  (tm.tm_year + 1900) % 10000);
    return text;
}

void NotificationPreferences::WriteDate(const char* key, std::time_t localMidnight) {
    engine::Settings::SetString(key, FormatDate(localMidnight));
    engine::Settings::Save();
}

std::optional<std::time_t> NotificationPreferences::ReadDate(const char* key) {
    if (!engine::Settings::HasKey(key)) return std::nullopt;
    const std::string text = engine::Settings::GetString(key);
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    char tail = 0;
    // The final %c is there to catch trailing text: a clean date fills six fields, and one more
    // character makes the count 7, which the check for exactly 6 refuses.
    const int read = std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%c", &month, &day, &year, &hour, &minute,
                                 &second, &tail);
    const bool valid = read == 6 && month >= 1 && month <= 12 && day >= 1 && day <= 31 && year >= 1 &&
                       hour >= 1 && hour <= 12 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
    // An unreadable date is reported and then replaced by the year-1 default. The next read
    // therefore takes the quiet "never scheduled" path instead of reporting the same text again.
    if (!valid) {
        auto crash = CrashReportingPluginFactory::Create();
        crash->Log("NotificationPreferences", "Last date string for " + std::string(key) + " : " + text);
        crash->LogException("[NotificationPreferences] " + std::string(key) + ": " + text +
                                " Error Message: not a date in the pattern MM/dd/yyyy hh:mm:ss",
                            "");
        engine::Settings::DeleteKey(key);
        engine::Settings::SetString(key, DefaultDateText);
        engine::Settings::Save();
        return std::nullopt;
    }
    if (year == 1) return std::nullopt;
    // Only the date goes into the tm. The time fields stay zero, so the result is local midnight
    // whatever hour the text held.
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    return FromLocal(tm);  // the local day it was written for
}

// A missing key reads as 0, so a new installation counts as not asked.
bool NotificationPreferences::AskedForNotificationPermission() { return engine::Settings::GetInt(AskedKey, 0) == 1; }

void NotificationPreferences::SetAskedForNotificationPermission(bool asked) {
    engine::Settings::SetInt(AskedKey, asked ? 1 : 0);
    engine::Settings::Save();
}

// --- scheduler bus ---

NotificationSchedulerBus::NotificationSchedulerBus(std::vector<BrimbleLocalNotification> batch,
                                                   std::shared_ptr<LocalNotificationPersistenceController> persistence,
                                                   Localizer localize)
    : _mappedLocalNotificationList(std::move(batch)),
      _persistenceController(std::move(persistence)),
      _localize(std::move(localize)) {}

void NotificationSchedulerBus::ScheduleAll() {
    // Answers may come after the caller is gone: each holds the batch.
    auto self = std::make_shared<NotificationSchedulerBus>(*this);
    auto plugin = NotificationPluginFactory::CreateNotificationPlugin();
    // Captures `this`, not the shared copy, which is enough because the texts are resolved inside
    // the loop, before ScheduleAll returns.
    auto text = [this](const std::string& key) { return _localize ? _localize(key) : key; };
    for (const auto& record : _mappedLocalNotificationList) {
        // The candidate must be entered before the plugin is called: the desktop plugin answers
        // within the call, and OnSuccess would otherwise find no record for the id.
        self->_notificationsScheduledCandidates[record.Id] = record;
        plugin->ScheduleNotification(
            [self](const std::string& answer) { self->OnSuccess(answer); },
            [](const std::string& answer) { engine::Log::Warning("[NotificationSchedulerBus] failure: " + answer); },
            record, text(record._localNotificationContentData._titleText),
            text(record._localNotificationContentData._contentText));
    }
}

// Accepts an answer only if the whole text is a number and that id still waits in this batch. "12"
// is looked up, while "12x" is logged as wrong, because parsing stops before the end of the text.
void NotificationSchedulerBus::OnSuccess(const std::string& text) {
    int32_t id = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    auto it = ec == std::errc() && end == text.data() + text.size() ? _notificationsScheduledCandidates.find(id)
                                                                     : _notificationsScheduledCandidates.end();
    if (it == _notificationsScheduledCandidates.end()) {
        engine::Log::Error("[NotificationSchedulerBus] Wrong notification arrived: " + text);
        return;
    }
    _persistenceController->StoreLocalNotification(it->second);
    // Each candidate is used once, so a second answer for the same id is logged as wrong and not
    // stored again.
    _notificationsScheduledCandidates.erase(it);
}

// --- manager ---

NotificationConfigs& NotificationManager::Configs() {
    // Built on the first call and returned by reference, so what a caller changes here is what
    // later scheduling uses.
    static NotificationConfigs configs = NotificationConfigs::Default();
    return configs;
}

NotificationSchedulerBus::Localizer& NotificationManager::Localize() {
    static NotificationSchedulerBus::Localizer localize;
    return localize;
}

std::function<void(const std::string&)>& NotificationManager::InterfaceSound() {
    static std::function<void(const std::string&)> sound;
    return sound;
}

// Drops only the manager's own reference. A bus still waiting for answers keeps its controller
// alive through its own shared pointer.
void NotificationManager::Reset() { _persistence.reset(); }

std::shared_ptr<LocalNotificationPersistenceController> NotificationManager::Persistence() {
    if (_persistence) return _persistence;
    // Collects the ids of all four kinds, each once, so that the dates of every kind are known
    // when any one of them is scheduled. The list is fixed when the controller is made; ids added
    // to Configs() later are preloaded only after Reset().
    std::vector<int32_t> ids;
    const NotificationConfigs& c = Configs();
    for (const NotificationKindConfig* kind : {&c.daily, &c.lootBox, &c.engagement, &c.retention})
        for (int32_t id : kind->Ids())
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    _persistence = std::make_shared<LocalNotificationPersistenceController>(ids);
    return _persistence;
}

int NotificationManager::ElapsedDaysSince(const char* key) {
    auto date = NotificationPreferences::ReadDate(key);
    if (!date) return INT_MAX;  // never: every day-count gate opens
    return NotificationClock::DaysBetween(*date, NotificationClock::Now());
}

// The comparison is strict: on day 28 after the last scheduling the gate is still shut, and it
// opens on day 29.
bool NotificationManager::EngagementAllowed(bool registered) {
    return registered && ElapsedDaysSince(NotificationPreferences::EngagementKey) > MaxEngagementDays;
}

bool NotificationManager::DailyAllowed(bool registered) {
    return registered && ElapsedDaysSince(NotificationPreferences::DailyKey) > MaxDailyDays;
}

// The waiting time depends on today's weekday. On a Tuesday (w = 2) the limit is 14 + 7 - 0 = 21,
// so day 22 passes; on a Saturday (w = 6) it is 14 + 7 - 4 = 17, so day 18 passes.
bool NotificationManager::LootAllowed(bool registered) {
    const int w = NotificationClock::WeekDay(NotificationClock::Now());
    return registered &&
           ElapsedDaysSince(NotificationPreferences::LootKey) > MaxLootDays + WeekDaysCount - std::abs(w - 2);
}

std::time_t NotificationManager::DateToSchedule(const LocalNotificationConfig& config, std::time_t baseMidnight) {
    std::time_t d = baseMidnight;
    // Loot entries first move 3 to 7 days ahead, depending on the weekday of the base. From a
    // Wednesday (3) the shift is 7 - 1 = 6 days, which lands on the next Tuesday. The entry's own
    // _daysFromStart is added after that.
    if (IsLootId(config._id)) d = NotificationClock::AddDays(d, 7 - std::abs(NotificationClock::WeekDay(d) - 2));
    d = NotificationClock::AddDays(d, config._daysFromStart);
    int hour = 20;
    if (IsDailyId(config._id)) {
        // Daily entries follow the current hour, not a fixed one, and the minutes are dropped: at
        // 15:40 the result is 19:00. At 22:10 the hour is 26, which AtHour carries over to 2
        // o'clock the next day.
        hour = NotificationClock::Hour(NotificationClock::Now()) + 4;
    } else {
        // The weekday is taken from the final day, after all shifts, so an entry that lands on a
        // Saturday or Sunday goes out at 10 and the others at 20.
        const int w = NotificationClock::WeekDay(d);
        if (w == 0 || w == 6) hour = 10;
    }
    return NotificationClock::AtHour(d, hour);
}

// Pairs entry i with shuffled text i and finds a free time for each. `taken` comes by value, so
// the times added here do not reach the caller's set.
std::vector<BrimbleLocalNotification> NotificationManager::MakeRecords(const NotificationKindConfig& kind,
                                                                       std::time_t baseMidnight,
                                                                       std::set<int64_t> taken, uint32_t seed) {
    std::vector<LocalNotificationContentData> texts = kind.contents;
    std::mt19937 random(seed);
    // A Fisher-Yates shuffle: position i receives a random text from those not yet placed, so no
    // text is used twice. Writing the bound as i + 1 keeps an empty list from wrapping around at
    // size() - 1.
    for (size_t i = 0; i + 1 < texts.size(); ++i) {
        std::uniform_int_distribution<size_t> pick(i, texts.size() - 1);
        std::swap(texts[i], texts[pick(random)]);
    }
    if (texts.size() < kind.configs.size())
        engine::Log::Warning(std::string(TAG) + " " + std::to_string(kind.configs.size() - texts.size()) +
                             " entries have no text and are not scheduled");
    std::vector<BrimbleLocalNotification> records;
    // The shorter list sets the number of records; surplus texts are unused.
    for (size_t i = 0; i < kind.configs.size() && i < texts.size(); ++i) {
        const LocalNotificationConfig& config = kind.configs[i];
        std::time_t b = baseMidnight;
        int64_t fileTime = 0;
        // Moves the base day on until the time is free, and recomputes the whole date each time
        // because the hour depends on the weekday. Loot entries may need several steps: Wednesday
        // plus 6 and Thursday plus 5 are the same Tuesday. Only identical times clash; two
        // different hours on one day may both stand.
        for (;;) {
            fileTime = BrimbleLocalNotification::FileTimeOf(DateToSchedule(config, b));
            if (!taken.count(fileTime)) break;
            b = NotificationClock::AddDays(b, 1);
        }
        taken.insert(fileTime);  // the next entries of this batch see it too
        BrimbleLocalNotification record;
        record.Id = config._id;
        record._localNotificationContentData = texts[i];
        record._analyticsId = config._analyticsMetadata;
        record._deepLink = BrimbleLocalNotification::DeepLinkOf(config._id, texts[i]._id);
        record._dispatchDate = fileTime;
        records.push_back(record);
    }
    return records;
}

void NotificationManager::ScheduleKind(const NotificationKindConfig& kind) {
    const std::time_t now = NotificationClock::Now();
    const std::time_t today = NotificationClock::LocalMidnight(now);
    std::tm local{};
    localtime_r(&now, &local);
    // The seed is the local wall-clock time cut to its low 32 bits, so the pairing of texts
    // changes from one scheduling to the next.
    const uint32_t seed = static_cast<uint32_t>(BrimbleLocalNotification::FileTimeOf(now + local.tm_gmtoff));
    auto persistence = Persistence();
    // Includes the accepted records of every kind, so a new batch also avoids the times of the
    // others.
    const auto stored = persistence->RetrieveStoredNotificationDates();
    auto records = MakeRecords(kind, today, {stored.begin(), stored.end()}, seed);
    // The bus is a temporary that ends with this statement. The shared copy made in ScheduleAll
    // receives the answers that come later.
    NotificationSchedulerBus(std::move(records), persistence, Localize()).ScheduleAll();
}

// Withdraws the notifications from the device first and then forgets their records, which also
// frees their times for the next batch.
void NotificationManager::RemoveIds(const std::vector<int32_t>& ids) {
    if (ids.empty()) return;
    NotificationPluginFactory::CreateNotificationPlugin()->RemovePendingNotificationIdentifiers(ids);
    Persistence()->RemoveLocalNotificationPersistence(ids);
}

void NotificationManager::SchedulingStartup() {
    const bool registered = NotificationPluginFactory::CreateNotificationPlugin()->IsRegisteredForCompleteNotifications();
    if (!registered) {
        engine::Log::Debug(std::string(TAG) + " notifications are not allowed: nothing scheduled");
        return;
    }
    const std::time_t today = NotificationClock::LocalMidnight(NotificationClock::Now());
    if (LootAllowed(registered)) {
        // The date is written before the records are handed over, so the next gate counts from
        // this attempt and does not wait for the plugin's answers.
        NotificationPreferences::WriteDate(NotificationPreferences::LootKey, today);
        ScheduleKind(Configs().lootBox);
    }
    if (EngagementAllowed(registered)) {
        NotificationPreferences::WriteDate(NotificationPreferences::EngagementKey, today);
        ScheduleKind(Configs().engagement);
    }
    // Retention has no day gate and is renewed at every start. The removal has to come first: with
    // the old records still stored, their times would count as taken and push the new entries to
    // later days.
    RemoveIds(Configs().retention.Ids());
    ScheduleKind(Configs().retention);
}

void NotificationManager::NotificationStartupOperation() {
    // Once permission has been recorded the question is skipped, but SchedulingStartup still
    // checks the current state, so permission withdrawn later stops the scheduling.
    if (NotificationPreferences::AskedForNotificationPermission()) {
        SchedulingStartup();
        return;
    }
    auto plugin = NotificationPluginFactory::CreateNotificationPlugin();
    // The question is put only on the other platforms; on Android the current registration is
    // simply read below.
    if (engine::NativeBridge::BuiltFor() != engine::NativePlatform::Android) {
        plugin->RegisterForNotification();
        if (InterfaceSound()) InterfaceSound()(PermissionPromptSound);
    }
    // Only an accepted permission counts as asked: a refusal is asked again at the next start.
    if (!plugin->IsRegisteredForCompleteNotifications()) {
        engine::Log::Debug(std::string(TAG) + " notification permission refused: nothing scheduled");
        return;
    }
    NotificationPreferences::SetAskedForNotificationPermission(true);
    SchedulingStartup();
}

// Repeated calls are harmless: the written date keeps the gate shut for 9 days, and day 10 is the
// first to schedule again.
void NotificationManager::ScheduleDailyRewardNotification() {
    const bool registered = NotificationPluginFactory::CreateNotificationPlugin()->IsRegisteredForCompleteNotifications();
    if (!DailyAllowed(registered)) return;
    NotificationPreferences::WriteDate(NotificationPreferences::DailyKey,
                                       NotificationClock::LocalMidnight(NotificationClock::Now()));
    ScheduleKind(Configs().daily);
}

void NotificationManager::RescheduleLootNotification() {
    const auto& loot = Configs().lootBox;
    // Pending loot reminders are withdrawn whether or not the gate below then admits new ones.
    RemoveIds(loot.Ids());
    const bool registered = NotificationPluginFactory::CreateNotificationPlugin()->IsRegisteredForCompleteNotifications();
    if (LootAllowed(registered)) {
        NotificationPreferences::WriteDate(NotificationPreferences::LootKey,
                                           NotificationClock::LocalMidnight(NotificationClock::Now()));
        ScheduleKind(loot);
    }
    // On a Monday the first loot entry is taken out again, even if it was scheduled just above.
    if (NotificationClock::WeekDay(NotificationClock::Now()) == 1 && !loot.configs.empty())
        RemoveIds({loot.configs.front()._id});
}

bool NotificationManager::IsSafeContentId(const std::string& id) {
    if (id.empty() || id.size() > MaxContentIdLength) return false;
    // The parameter is unsigned char because std::isalnum is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    return std::all_of(id.begin(), id.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '.';
    });
}

void NotificationManager::OnNotificationTrigger(const std::string& notificationId,
                                                const std::string& notificationContentId) {
    int32_t id = 0;
    auto [end, ec] = std::from_chars(notificationId.data(), notificationId.data() + notificationId.size(), id);
    // The whole text must be one 32-bit number; empty text, trailing characters and overflow end
    // the call without an event.
    if (notificationId.empty() || ec != std::errc() || end != notificationId.data() + notificationId.size()) return;
    auto persistence = Persistence();
    auto record = persistence->RetrieveLocalNotification(id);
    if (!record) return;
    const auto& content = record->_localNotificationContentData;
    // If the link names the stored content, its analytics name is reported. Any other id is
    // reported as it came, provided it passes the length and character check; otherwise
    // InvalidContentId takes its place.
    std::string contentId = content._id == notificationContentId ? content._analyticsMetadata : notificationContentId;
    if (content._id != notificationContentId && !IsSafeContentId(contentId)) contentId = InvalidContentId;
    NotificationTriggerEvent(record->_analyticsId, contentId, NotificationTagName(content._tag)).Send();
    // Removed after the event is sent, so a second trigger with the same id finds no record and
    // reports nothing.
    persistence->RemoveLocalNotificationPersistence({id});
}

}  // namespace vg
