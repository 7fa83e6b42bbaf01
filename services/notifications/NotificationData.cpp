/*
 * Builds the default notification schedule and converts single notifications to and from their
 * stored form. Default fills four kinds with text entries and schedule entries. For one
 * notification, DeepLinkOf and FileTimeOf produce the link and time values, ToJson writes the
 * record and FromJson restores it, with the id supplied by the caller. The two JSON functions must
 * agree on every key, because FromJson rejects a record in which one is missing.
 */
#include "services/notifications/NotificationData.h"

namespace vg {
namespace {

constexpr int64_t kFileTimeEpochOffsetSeconds = 11644473600LL;  // 1601-01-01 to 1970-01-01
constexpr int64_t kTicksPerSecond = 10000000LL;

// Derives everything from the id: "daily_001" gives the title key "Notification_daily_001_Title"
// and the matching "_Text" key. The id appears a second time as the analytics metadata. The values
// follow the struct's field order, so reordering its fields would mix them up.
LocalNotificationContentData Content(const std::string& id, NotificationTag tag) {
    return {id, "Notification_" + id + "_Title", "Notification_" + id + "_Text", id, tag};
}

}  // namespace

const char* NotificationTagName(NotificationTag tag) {
    switch (tag) {
        case NotificationTag::Retention: return "Retention";
        case NotificationTag::Engagement: return "Engagement";
        case NotificationTag::Lootbox: return "Lootbox";
        case NotificationTag::Daily: return "Daily";
    }
    // Fallback for a number outside the enum, which a tag read by FromJson can hold.
    return "Retention";
}

std::vector<int32_t> NotificationKindConfig::Ids() const {
    std::vector<int32_t> ids;
    for (const auto& config : configs) ids.push_back(config._id);
    return ids;
}

// Each schedule entry is id, days from start, analytics text. Ids are grouped by thousands
// (engagement 1001 up, retention 2001 up, loot 3000 up, daily 4000 up), which keeps them distinct
// across kinds.
NotificationConfigs NotificationConfigs::Default() {
    NotificationConfigs c;
    using T = NotificationTag;
    c.retention.contents = {Content("retention_001", T::Retention), Content("retention_002", T::Retention),
                            Content("retention_003", T::Retention)};
    c.retention.configs = {{2001, 1, "retention_day_1"}, {2002, 3, "retention_day_3"}, {2003, 7, "retention_day_7"}};
    c.engagement.contents = {Content("engagement_001", T::Engagement), Content("engagement_002", T::Engagement),
                             Content("engagement_003", T::Engagement), Content("engagement_004", T::Engagement)};
    c.engagement.configs = {{1001, 7, "engagement_week_1"},
                            {1002, 14, "engagement_week_2"},
                            {1003, 21, "engagement_week_3"},
                            {1004, 28, "engagement_week_4"}};
    c.lootBox.contents = {Content("lootbox_001", T::Lootbox), Content("lootbox_002", T::Lootbox)};
    c.lootBox.configs = {{3000, 0, "lootbox_week_1"}, {3001, 7, "lootbox_week_2"}};
    c.daily.contents = {Content("daily_001", T::Daily), Content("daily_002", T::Daily)};
    c.daily.configs = {{FirsDailyId, 0, "daily_today"}, {SecondDailyId, 1, "daily_tomorrow"}};
    return c;
}

// For 4000 and "daily_001" the link ends in "notificationId=4000&notificationContentId=daily_001".
// The content id is inserted without escaping, so it must hold only characters that are valid in a
// query value, as the default ids do.
std::string BrimbleLocalNotification::DeepLinkOf(int32_t configId, const std::string& contentId) {
    return "brimvale://home?trigger=notification&" + std::string(NotificationIdParameter) + "=" +
           std::to_string(configId) + "&" + NotificationContentIdParameter + "=" + contentId;
}

int64_t BrimbleLocalNotification::FileTimeOf(std::time_t unixSeconds) {
    // Unix second 1 becomes (1 + 11644473600) * 10000000 = 116444736010000000.
    return (static_cast<int64_t>(unixSeconds) + kFileTimeEpochOffsetSeconds) * kTicksPerSecond;
}

int64_t BrimbleLocalNotification::DispatchDateEpochBaseRoundedToSeconds() const {
    // Divides before subtracting, so a part of a second is dropped: 116444736015000000 gives
    // 11644473601, then 1.
    return _dispatchDate / kTicksPerSecond - kFileTimeEpochOffsetSeconds;
}

nlohmann::ordered_json BrimbleLocalNotification::ToJson() const {
    const auto& c = _localNotificationContentData;
    // An ordered object keeps the keys in the order written here, so equal records give equal
    // text.
    return {{"_localNotificationContentData",
             {{"_id", c._id},
              {"_titleText", c._titleText},
              {"_contentText", c._contentText},
              {"_analyticsMetadata", c._analyticsMetadata},
              {"_tag", static_cast<int32_t>(c._tag)}}},
            {"_deepLink", _deepLink},
            {"_analyticsId", _analyticsId},
            {"_dispatchDate", _dispatchDate}};
}

std::optional<BrimbleLocalNotification> BrimbleLocalNotification::FromJson(const std::string& text, int32_t id) {
    // With exceptions turned off, malformed text gives a discarded value, which the object test
    // below turns into nullopt.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    try {
        BrimbleLocalNotification n;
        const auto& c = j.at("_localNotificationContentData");
        n._localNotificationContentData = {c.at("_id").get<std::string>(), c.at("_titleText").get<std::string>(),
                                           c.at("_contentText").get<std::string>(),
                                           c.at("_analyticsMetadata").get<std::string>(),
                                           static_cast<NotificationTag>(c.at("_tag").get<int32_t>())};
        n._deepLink = j.at("_deepLink").get<std::string>();
        n._analyticsId = j.at("_analyticsId").get<std::string>();
        n._dispatchDate = j.at("_dispatchDate").get<int64_t>();
        n.Id = id;
        return n;
    } catch (const std::exception&) {
        // Missing keys and values of the wrong type make at and get throw; both end here, so the
        // caller never receives a half-filled record.
        return std::nullopt;
    }
}

}  // namespace vg
