#pragma once
// The records of local notifications: the kinds' schedule entries and texts, and one scheduled
// notification with its dispatch time and the deep link back into the game.

#include <cstdint>
#include <ctime>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace vg {

enum class NotificationTag : int32_t { Retention = 0, Engagement = 1, Lootbox = 2, Daily = 3 };
const char* NotificationTagName(NotificationTag tag);

struct LocalNotificationContentData {
    std::string _id;
    std::string _titleText;    // localisation key
    std::string _contentText;  // localisation key
    std::string _analyticsMetadata;
    NotificationTag _tag = NotificationTag::Retention;

    const std::string& Id() const { return _id; }
};

struct LocalNotificationConfig {
    int32_t _id = 0;
    int32_t _daysFromStart = 0;
    std::string _analyticsMetadata;

    int32_t Id() const { return _id; }
};

// One kind: its schedule entries and its texts (normally at least as many texts as entries).
struct NotificationKindConfig {
    std::vector<LocalNotificationContentData> contents;
    std::vector<LocalNotificationConfig> configs;
    std::vector<int32_t> Ids() const;
};

struct NotificationConfigs {
    static constexpr int32_t FirstLootId = 3000;
    static constexpr int32_t LastLootId = 3999;
    static constexpr int32_t FirsDailyId = 4000;
    static constexpr int32_t SecondDailyId = 4001;

    NotificationKindConfig retention, engagement, lootBox, daily;
    // The game's own schedule.
    static NotificationConfigs Default();
};

struct BrimbleLocalNotification {
    static constexpr const char* NotificationIdParameter = "notificationId";
    static constexpr const char* NotificationContentIdParameter = "notificationContentId";

    LocalNotificationContentData _localNotificationContentData;
    std::string _deepLink;
    std::string _analyticsId;
    int64_t _dispatchDate = 0;  // file time: 100 ns units since 1601-01-01 UTC
    int32_t Id = 0;             // the key's suffix in storage, not part of the JSON

    static std::string DeepLinkOf(int32_t configId, const std::string& contentId);
    static int64_t FileTimeOf(std::time_t unixSeconds);
    // Whole seconds since 1970 (the fraction cut off).
    int64_t DispatchDateEpochBaseRoundedToSeconds() const;

    nlohmann::ordered_json ToJson() const;
    // None when the text is not a record.
    static std::optional<BrimbleLocalNotification> FromJson(const std::string& text, int32_t id);
};

}  // namespace vg
