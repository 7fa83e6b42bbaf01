/*
 * Declares one class per analytics event, each fixing the name and version under which its values
 * are sent. A caller constructs the event with its values and then sends it through the base
 * class. Two kinds need a step in between: the quest progress events and the external app event
 * must have Finish called first, and the play event needs its duration set.
 */
#pragma once
// The game's own analytics events (the per-world statistics are in SessionEvents.h).

#include <cstdint>
#include <string>

#include "services/analytics/BaseAnalyticsEvent.h"

namespace vg {

// Carries the attempt number as an integer beside the level name. The version passed to the base
// class is 0.
class StarHuntEventInitAttemptAnalyticsEvent : public BaseAnalyticsEvent {
public:
    static constexpr const char* EventName = "star_hunt_event_init_attempt";
    StarHuntEventInitAttemptAnalyticsEvent(const std::string& levelName, int32_t attempt);
};

// Counterpart of the attempt event for the redeemed prize; finalAttempt is an integer here too,
// while the prize and stars are text.
class StarHuntEventRedeemAnalyticsEvent : public BaseAnalyticsEvent {
public:
    static constexpr const char* EventName = "star_hunt_event_redeem";
    StarHuntEventRedeemAnalyticsEvent(const std::string& prizeAmount, const std::string& levelName,
                                      const std::string& collectedStars, int32_t finalAttempt);
};

// Has the same shape as the character and blocks pack purchases, but each uses its own key for the
// id, here "toolId", so the three cannot be read through one common key.
class ToolBuyAnalyticsEvent : public BaseAnalyticsEvent {
public:
    static constexpr const char* EventName = "tool_buy_event";
    ToolBuyAnalyticsEvent(const std::string& toolId, const std::string& price);
};

class CharacterBuyAnalyticsEvent : public BaseAnalyticsEvent {
public:
    static constexpr const char* EventName = "character_buy_event";
    CharacterBuyAnalyticsEvent(const std::string& characterId, const std::string& price);
};

// Sent with version 0, whereas the tool and character purchases use 1.
class BlocksPackBuyAnalyticsEvent : public BaseAnalyticsEvent {
public:
    static constexpr const char* EventName = "blocks_pack_buy_event";
    BlocksPackBuyAnalyticsEvent(const std::string& blocksPackId, const std::string& price);
};

class OpenAppAnalyticsEvent : public BaseAnalyticsEvent {
public:
    static constexpr const char* EventName = "open_app";
    explicit OpenAppAnalyticsEvent(const std::string& origin);
};

class DailyPopupAnalyticsEvent : public BaseAnalyticsEvent {
public:
    static constexpr const char* EventName = "open_daily_popup";
    DailyPopupAnalyticsEvent(bool isFirst, const std::string& selectedButton);
};

// Has no parameters: the event's name and version are the whole message. Opening the board inside
// a game is a separate event with its own name.
class DailyQuestBoardOpenAnalyticsEvent : public BaseAnalyticsEvent {
public:
    static constexpr const char* EventName = "open_daily_quest_board";
    DailyQuestBoardOpenAnalyticsEvent() : BaseAnalyticsEvent(EventName, 1) {}
};

// Keeps its four values until Finish writes them.
class DailyQuestProgressAnalyticsEvent : public BaseAnalyticsEvent {
public:
    // The name is passed on to the base class, and the strings are taken by value so they can be
    // moved into the fields.
    DailyQuestProgressAnalyticsEvent(const char* name, std::string blockType, std::string actionType,
                                     std::string character, std::string levelName);
    // Call this before sending, or the event goes out without its quest values.
    void Finish();

private:
    // Held here because the constructor does not write them to Parameters; the start and complete
    // events have no access to them.
    std::string _blockType, _actionType, _character, _levelName;
};

// Differs from the complete event only in its name; both carry the same four values, so the two
// can be matched by them.
class DailyQuestStartAnalyticsEvent : public DailyQuestProgressAnalyticsEvent {
public:
    static constexpr const char* EventName = "daily_quest_started";
    DailyQuestStartAnalyticsEvent(std::string blockType, std::string actionType, std::string character,
                                  std::string levelName)
        : DailyQuestProgressAnalyticsEvent(EventName, std::move(blockType), std::move(actionType),
                                           std::move(character), std::move(levelName)) {}
};

// Inherits Finish from the progress class, so it has the same need for that call before sending.
class DailyQuestCompleteAnalyticsEvent : public DailyQuestProgressAnalyticsEvent {
public:
    static constexpr const char* EventName = "daily_quest_completed";
    DailyQuestCompleteAnalyticsEvent(std::string blockType, std::string actionType, std::string character,
                                     std::string levelName)
        : DailyQuestProgressAnalyticsEvent(EventName, std::move(blockType), std::move(actionType),
                                           std::move(character), std::move(levelName)) {}
};

// Written in full by the constructor, so unlike the start and complete events it has no Finish
// step of its own.
class DailyQuestGoToMapAnalyticsEvent : public BaseAnalyticsEvent {
public:
    static constexpr const char* EventName = "daily_quest_go_to_map";
    explicit DailyQuestGoToMapAnalyticsEvent(const std::string& levelName);
};

// A single boolean tells the two cases apart under one event name.
class DailyQuestInGameBoardOpenAnalyticsEvent : public BaseAnalyticsEvent {
public:
    static constexpr const char* EventName = "open_daily_quest_board_in_game";
    explicit DailyQuestInGameBoardOpenAnalyticsEvent(bool isOpenClick);
};

// isAdReward separates rewards taken through an ad from the others; the quest itself is described
// by the same four values as in the progress events.
class DailyQuestRedeemAnalyticsEvent : public BaseAnalyticsEvent {
public:
    static constexpr const char* EventName = "daily_quest_redeem";
    DailyQuestRedeemAnalyticsEvent(bool isAdReward, const std::string& prizeAmount,
                                   const std::string& blockType, const std::string& actionType,
                                   const std::string& character, const std::string& levelName);
};

// The open type may be learned after construction, so the usual order is construct, SetOpenType,
// Finish, then send.
class ExternalAppOpenAnalyticsEvent : public BaseAnalyticsEvent {
public:
    static constexpr const char* EventName = "external_app_open";
    ExternalAppOpenAnalyticsEvent(std::string origin, std::string externalAppName);
    // Only stores the value; it has to be called before Finish to be included.
    void SetOpenType(std::string openType) { _openType = std::move(openType); }
    void Finish();

private:
    // _openType starts empty and is the one value of the three that the constructor does not fill.
    std::string _origin, _externalAppName, _openType;
};

// The answer is sent as free text, with no check against a set of known answers.
class ReviewAnalyticsEvent : public BaseAnalyticsEvent {
public:
    static constexpr const char* EventName = "ask_for_review";
    explicit ReviewAnalyticsEvent(const std::string& userAnswer);
};

// Only the account-service logger receives it (flags 1).
class FeedbackAnalyticsEvent : public BaseAnalyticsEvent {
public:
    static constexpr const char* EventName = "feedback";
    FeedbackAnalyticsEvent(int32_t like, int32_t recommend, const std::string& email,
                           const std::string& comment, const std::string& extraInfo);
};

// Built from the device on construction; sent once per start.
class DeviceInfoEvent : public BaseAnalyticsEvent {
public:
    static constexpr const char* EventName = "device_info";
    DeviceInfoEvent();
    // "en" → "English"; an unknown code stays as given.
    static std::string LanguageName(const std::string& code);
};

// Normally owned by PlayGameEventController, which times the play and sends the event once.
class PlayGameEvent : public BaseAnalyticsEvent {
public:
    static constexpr const char* EventName = "play_game";
    // Passed to the base class as the event's version, where the other classes here give a literal
    // number.
    static constexpr int32_t EventVersion = 3;
    PlayGameEvent(const std::string& origin, const std::string& name, const std::string& level);
    // Until this is called the event has no "timeUsage" parameter at all, rather than a zero.
    void SetTimeUsage(float seconds);
};

// Keeps the notification's id, its content id and its tag as three separate text parameters; none
// is derived from another.
class NotificationTriggerEvent : public BaseAnalyticsEvent {
public:
    static constexpr const char* EventName = "notification_trigger";
    NotificationTriggerEvent(const std::string& notificationId, const std::string& notificationContentId,
                             const std::string& notificationTag);
};

}  // namespace vg
