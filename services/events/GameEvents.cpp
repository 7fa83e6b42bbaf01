/*
 * Builds the parameter lists of the game's analytics events. Constructors pass the event's name
 * and version to the base class, and most also write their values into Parameters at once. The
 * quest progress and external app events hold their values in fields instead and write them in
 * Finish, so Finish must run before those are sent. The play event gets its duration through a
 * setter, and the device event collects its own values from the system.
 */
#include "services/events/GameEvents.h"

#include <sys/utsname.h>

#include "engine/platform/DeviceInfo.h"
#include "services/device/VelkoDeviceInfo.h"

namespace vg {

namespace {
EncodedPrimitiveData Text(const std::string& value) {
    return EncodedPrimitiveData::FromString(value);
}
}  // namespace

StarHuntEventInitAttemptAnalyticsEvent::StarHuntEventInitAttemptAnalyticsEvent(const std::string& levelName,
                                                                               int32_t attempt)
    : BaseAnalyticsEvent(EventName, 0) {
    // The parameter keys are the names the receiving side sees, so renaming one changes the data
    // sent even though the code still compiles.
    Parameters.Set("levelName", levelName);
    Parameters.Set("attempt", attempt);
}

StarHuntEventRedeemAnalyticsEvent::StarHuntEventRedeemAnalyticsEvent(const std::string& prizeAmount,
                                                                     const std::string& levelName,
                                                                     const std::string& collectedStars,
                                                                     int32_t finalAttempt)
    : BaseAnalyticsEvent(EventName, 0) {
    // The prize and the star count are passed as text; only finalAttempt is an integer.
    Parameters.Set("prizeAmount", prizeAmount);
    Parameters.Set("levelName", levelName);
    Parameters.Set("collectedStars", collectedStars);
    Parameters.Set("finalAttempt", finalAttempt);
}

ToolBuyAnalyticsEvent::ToolBuyAnalyticsEvent(const std::string& toolId, const std::string& price)
    : BaseAnalyticsEvent(EventName, 1) {
    Parameters.Set("toolId", toolId);
    // The price is sent as the text the caller supplies, with no parsing or currency handling
    // here.
    Parameters.Set("price", price);
}

CharacterBuyAnalyticsEvent::CharacterBuyAnalyticsEvent(const std::string& characterId,
                                                       const std::string& price)
    : BaseAnalyticsEvent(EventName, 1) {
    Parameters.Set("characterId", characterId);
    Parameters.Set("price", price);
}

BlocksPackBuyAnalyticsEvent::BlocksPackBuyAnalyticsEvent(const std::string& blocksPackId,
                                                         const std::string& price)
    : BaseAnalyticsEvent(EventName, 0) {
    Parameters.Set("blocksPackId", blocksPackId);
    Parameters.Set("price", price);
}

OpenAppAnalyticsEvent::OpenAppAnalyticsEvent(const std::string& origin) : BaseAnalyticsEvent(EventName, 1) {
    Parameters.Set("origin", origin);
}

DailyPopupAnalyticsEvent::DailyPopupAnalyticsEvent(bool isFirst, const std::string& selectedButton)
    : BaseAnalyticsEvent(EventName, 1) {
    Parameters.Set("isFirst", isFirst);
    Parameters.Set("selectedButton", selectedButton);
}

// The name comes from the derived class, since the start and complete events share this code. The
// values are only stored here; Parameters holds none of the four until Finish.
DailyQuestProgressAnalyticsEvent::DailyQuestProgressAnalyticsEvent(const char* name, std::string blockType,
                                                                   std::string actionType,
                                                                   std::string character,
                                                                   std::string levelName)
    : BaseAnalyticsEvent(name, 1),
      _blockType(std::move(blockType)),
      _actionType(std::move(actionType)),
      _character(std::move(character)),
      _levelName(std::move(levelName)) {}

// Copies the fields into Parameters and leaves them unchanged, so a repeated call sets the same
// keys to the same values.
void DailyQuestProgressAnalyticsEvent::Finish() {
    Parameters.Set("blockType", Text(_blockType));
    Parameters.Set("actionType", Text(_actionType));
    Parameters.Set("character", Text(_character));
    Parameters.Set("levelName", Text(_levelName));
}

DailyQuestGoToMapAnalyticsEvent::DailyQuestGoToMapAnalyticsEvent(const std::string& levelName)
    : BaseAnalyticsEvent(EventName, 1) {
    Parameters.Set("levelName", levelName);
}

DailyQuestInGameBoardOpenAnalyticsEvent::DailyQuestInGameBoardOpenAnalyticsEvent(bool isOpenClick)
    : BaseAnalyticsEvent(EventName, 1) {
    Parameters.Set("isOpenClick", isOpenClick);
}

// Writes the same four quest keys as the progress event, plus the two about the reward, but
// directly in the constructor, so no Finish call is needed.
DailyQuestRedeemAnalyticsEvent::DailyQuestRedeemAnalyticsEvent(
    bool isAdReward, const std::string& prizeAmount, const std::string& blockType,
    const std::string& actionType, const std::string& character, const std::string& levelName)
    : BaseAnalyticsEvent(EventName, 1) {
    Parameters.Set("isAdReward", isAdReward);
    Parameters.Set("prizeAmount", prizeAmount);
    Parameters.Set("blockType", blockType);
    Parameters.Set("actionType", actionType);
    Parameters.Set("character", character);
    Parameters.Set("levelName", levelName);
}

ExternalAppOpenAnalyticsEvent::ExternalAppOpenAnalyticsEvent(std::string origin, std::string externalAppName)
    : BaseAnalyticsEvent(EventName, 2),
      _origin(std::move(origin)),
      _externalAppName(std::move(externalAppName)) {}

// Reads the open type as it stands now: if SetOpenType was not called it is written as an empty
// string, and a value set after this call does not reach Parameters unless Finish runs again.
void ExternalAppOpenAnalyticsEvent::Finish() {
    Parameters.Set("openType", _openType);
    Parameters.Set("origin", _origin);
    Parameters.Set("externalAppName", _externalAppName);
}

ReviewAnalyticsEvent::ReviewAnalyticsEvent(const std::string& userAnswer) : BaseAnalyticsEvent(EventName, 1) {
    Parameters.Set("userAnswer", Text(userAnswer));
}

// Some keys differ from the argument names: like is sent as "avaliation", recommend as
// "recommendation" and extraInfo as "feedbackType". The third base argument is the flags value
// that limits who receives the event.
FeedbackAnalyticsEvent::FeedbackAnalyticsEvent(int32_t like, int32_t recommend, const std::string& email,
                                               const std::string& comment, const std::string& extraInfo)
    : BaseAnalyticsEvent(EventName, 1, 1) {
    Parameters.Set("userEmail", email);
    Parameters.Set("comment", comment);
    Parameters.Set("avaliation", like);
    Parameters.Set("recommendation", recommend);
    Parameters.Set("feedbackType", extraInfo);
}

// Compares the code exactly, so it must be lower case and without a country: "pt" gives
// "Portuguese", while "pt_BR" is returned unchanged.
std::string DeviceInfoEvent::LanguageName(const std::string& code) {
    static const std::pair<const char*, const char*> names[] = {
        {"en", "English"}, {"pt", "Portuguese"}, {"es", "Spanish"}, {"fr", "French"},  {"de", "German"},
        {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},  {"zh", "Chinese"}, {"ru", "Russian"},
        {"nl", "Dutch"},   {"pl", "Polish"},     {"tr", "Turkish"}, {"ar", "Arabic"}};
    for (const auto& [c, name] : names)
        if (code == c) return name;
    return code;
}

DeviceInfoEvent::DeviceInfoEvent() : BaseAnalyticsEvent(EventName, 1) {
    utsname system{};
    std::string model = "unknown";
    // Joins the kernel name and the machine type, for example "Linux aarch64". If uname fails the
    // model stays "unknown" and the event is still built.
    if (::uname(&system) == 0) model = std::string(system.sysname) + " " + system.machine;
    Parameters.Set("deviceModel", model);
    Parameters.Set("gpu", "unknown");
    Parameters.Set("gpuArc", "unknown");
    // The casts here and below make these numbers 32-bit integer parameters, whatever type the
    // device query returns.
    Parameters.Set("gpuMemorySize", static_cast<int32_t>(engine::DeviceInfo::GraphicsMemoryMB()));
    // Uses the static method that reads the system locale, so no extractor is created and no
    // native plugin is asked. An unset locale gives "en" and is therefore sent as "English".
    Parameters.Set("language", LanguageName(VelkoDeviceInfoExtractor::GetLanguage()));
    Parameters.Set("processorCores", static_cast<int32_t>(engine::DeviceInfo::ProcessorCount()));
    Parameters.Set("processorFrequency", static_cast<int32_t>(engine::DeviceInfo::ProcessorFrequencyMHz()));
    Parameters.Set("ram", static_cast<int32_t>(engine::DeviceInfo::SystemMemoryMB()));
}

// Leaves timeUsage out, as the duration is not known when play begins; PlayGameEventController
// adds it just before sending.
PlayGameEvent::PlayGameEvent(const std::string& origin, const std::string& name, const std::string& level)
    : BaseAnalyticsEvent(EventName, EventVersion) {
    Parameters.Set("origin", origin);
    Parameters.Set("name", name);
    Parameters.Set("level", level);
}

// Takes seconds, not milliseconds, and keeps the fraction by encoding a float.
void PlayGameEvent::SetTimeUsage(float seconds) {
    Parameters.Set("timeUsage", EncodedPrimitiveData::FromFloat(seconds));
}

NotificationTriggerEvent::NotificationTriggerEvent(const std::string& notificationId,
                                                   const std::string& notificationContentId,
                                                   const std::string& notificationTag)
    : BaseAnalyticsEvent(EventName, 1) {
    Parameters.Set("notificationId", notificationId);
    Parameters.Set("notificationContentId", notificationContentId);
    Parameters.Set("notificationTag", notificationTag);
}

}  // namespace vg
