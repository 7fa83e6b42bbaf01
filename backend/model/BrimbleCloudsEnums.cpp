/*
 * Turns the backend's texts and HTTP status codes into the client's enums, and two of those enums
 * back into names. Reading a refusal takes two steps: a parser maps its text to an enum through
 * Lookup, then the ProcessRequestStatus overload for that operation combines the enum with the
 * status code into one BrimbleCloudsStatus. The refusal enum counts only on a 422; other codes go
 * through the overload that takes the code alone. The functions keep no state between calls.
 */
#include "backend/model/BrimbleCloudsEnums.h"

#include <array>
#include <utility>

namespace vg {

namespace {

// Scans from the front and returns the value of the first equal name, so several names may share a
// value, but a repeated name would never reach its second row. The size in each table's type has
// to equal its number of rows: a larger one still compiles, and the spare rows then pair an empty
// name with enumerator 0, which is SUCCESS in the redeem tables.
template <class E, std::size_t N>
E Lookup(std::string_view text, const std::array<std::pair<std::string_view, E>, N>& table, E fallback) {
    for (const auto& [name, value] : table)
        if (name == text) return value;
    return fallback;
}

}  // namespace

// The literals live as long as the program, so the pointer may be kept and must not be freed. With
// no default label, a compiler that checks enum switches can point out a new status without a
// case.
const char* BrimbleCloudsEnums::Name(BrimbleCloudsStatus status) {
    switch (status) {
        case BrimbleCloudsStatus::Success: return "Success";
        case BrimbleCloudsStatus::NoConnection: return "NoConnection";
        case BrimbleCloudsStatus::Unauthorized: return "Unauthorized";
        case BrimbleCloudsStatus::CannotRedeemMission: return "CannotRedeemMission";
        case BrimbleCloudsStatus::MissionNotFound: return "MissionNotFound";
        case BrimbleCloudsStatus::InvalidReward: return "InvalidReward";
        case BrimbleCloudsStatus::InsufficientBalanceError: return "InsufficientBalanceError";
        case BrimbleCloudsStatus::OfferNotFoundError: return "OfferNotFoundError";
        case BrimbleCloudsStatus::ErrorProcessingReward: return "ErrorProcessingReward";
        case BrimbleCloudsStatus::ApiNotFound: return "ApiNotFound";
        case BrimbleCloudsStatus::CannotRedeemEvent: return "CannotRedeemEvent";
        case BrimbleCloudsStatus::EventAlreadyRedeemed: return "EventAlreadyRedeemed";
        case BrimbleCloudsStatus::Unknown: return "Unknown";
    }
    // Reached only by a number that is no enumerator, such as 9, 10 or 11, which the enum's
    // numbering leaves out.
    return "Unknown";
}

// A value other than FALLBACK reads as DEFAULT, even one cast from an unlisted number.
const char* BrimbleCloudsEnums::Name(LootBoxPrizeType type) {
    return type == LootBoxPrizeType::FALLBACK ? "FALLBACK" : "DEFAULT";
}

RedeemMissionStatus BrimbleCloudsEnums::ToRedeemMissionStatus(std::string_view text) {
    using S = RedeemMissionStatus;
    static constexpr std::array<std::pair<std::string_view, S>, 5> kTable{{{"SUCCESS", S::SUCCESS},
                                                                           {"ERROR_CANNOT_REDEEM_MISSION", S::ERROR_CANNOT_REDEEM_MISSION},
                                                                           {"ERROR_MISSION_NOT_FOUND", S::ERROR_MISSION_NOT_FOUND},
                                                                           {"ERROR_INVALID_REWARD", S::ERROR_INVALID_REWARD},
                                                                           {"ERROR_PROCESSING_REWARD", S::ERROR_PROCESSING_REWARD}}};
    return Lookup(text, kTable, S::Unknown);
}

RedeemEventStatus BrimbleCloudsEnums::ToRedeemEventStatus(std::string_view text) {
    using S = RedeemEventStatus;
    static constexpr std::array<std::pair<std::string_view, S>, 7> kTable{
        {{"SUCCESS", S::SUCCESS},
         {"CANNOT_REDEEM_ALREADY_REDEEMED", S::CANNOT_REDEEM_ALREADY_REDEEMED},
         {"CANNOT_REDEEM_INVALID_CLAIM", S::CANNOT_REDEEM_INVALID_CLAIM},
         {"CANNOT_REDEEM_INVALID_REQUEST", S::CANNOT_REDEEM_INVALID_REQUEST},
         {"CANNOT_REDEEM_EVENT_NOT_ENABLED", S::CANNOT_REDEEM_EVENT_NOT_ENABLED},
         {"INVALID_STATE_PROCESSING", S::INVALID_STATE_PROCESSING},
         {"ERROR_GRANTING_REWARD", S::ERROR_GRANTING_REWARD}}};
    return Lookup(text, kTable, S::Unknown);
}

// Gives a value even for a text it does not know, never an empty optional; the absent case of the
// matching ProcessRequestStatus overload has to come from the caller.
SoftCurrencyOfferPurchaseStatus BrimbleCloudsEnums::ToSoftCurrencyOfferPurchaseStatus(std::string_view text) {
    using S = SoftCurrencyOfferPurchaseStatus;
    static constexpr std::array<std::pair<std::string_view, S>, 3> kTable{
        {{"SUCCESS", S::SUCCESS}, {"INSUFFICIENT_BALANCE_ERROR", S::INSUFFICIENT_BALANCE_ERROR}, {"OFFER_NOT_FOUND_ERROR", S::OFFER_NOT_FOUND_ERROR}}};
    return Lookup(text, kTable, S::Unknown);
}

ItemType BrimbleCloudsEnums::ParseItemType(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, ItemType>, 6> kTable{{{"CHARACTER", ItemType::Character},
                                                                                  {"CHARACTER_SKIN", ItemType::CharacterSkin},
                                                                                  {"MAP", ItemType::Map},
                                                                                  {"MAP_PASS", ItemType::MapPass},
                                                                                  {"TOOL", ItemType::Tool},
                                                                                  {"BLOCK", ItemType::Block}}};
    return Lookup(text, kTable, ItemType::Unknown);
}

// OWNED and PURCHASED both become Owned, so the two can no longer be told apart after parsing.
ItemStatus BrimbleCloudsEnums::ParseItemStatus(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, ItemStatus>, 3> kTable{
        {{"FOR_SALE", ItemStatus::ForSale}, {"OWNED", ItemStatus::Owned}, {"PURCHASED", ItemStatus::Owned}}};
    return Lookup(text, kTable, ItemStatus::Unknown);
}

// The plural matters: ITEMS is the accepted text here, while ParseUserRewardType and
// ParseLootBoxRewardString accept ITEM and would turn ITEMS into Unknown.
OfferItemType BrimbleCloudsEnums::ParseOfferItemTypeString(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, OfferItemType>, 3> kTable{
        {{"COIN_PACK", OfferItemType::CoinsPack}, {"ITEMS", OfferItemType::Items}, {"BUNDLE", OfferItemType::Bundle}}};
    return Lookup(text, kTable, OfferItemType::Unknown);
}

UserRewardType BrimbleCloudsEnums::ParseUserRewardType(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, UserRewardType>, 2> kTable{
        {{"ITEM", UserRewardType::Item}, {"COINS", UserRewardType::Coins}}};
    return Lookup(text, kTable, UserRewardType::Unknown);
}

// Coins are spelled COIN_PACK here but COINS in ParseUserRewardType, so a text has to go to the
// parser of its own field.
LootBoxRewardType BrimbleCloudsEnums::ParseLootBoxRewardString(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, LootBoxRewardType>, 2> kTable{
        {{"COIN_PACK", LootBoxRewardType::CoinPack}, {"ITEM", LootBoxRewardType::Item}}};
    return Lookup(text, kTable, LootBoxRewardType::Unknown);
}

MissionCompletionType BrimbleCloudsEnums::ParseMissionCompletionType(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, MissionCompletionType>, 2> kTable{
        {{"ONLY_ONCE", MissionCompletionType::OnlyOnce}, {"DAILY", MissionCompletionType::Daily}}};
    return Lookup(text, kTable, MissionCompletionType::Unknown);
}

LootBoxOpenResultType BrimbleCloudsEnums::ParseLootBoxOpenResult(std::string_view text) {
    using R = LootBoxOpenResultType;
    static constexpr std::array<std::pair<std::string_view, R>, 4> kTable{{{"SUCCESS", R::Success},
                                                                           {"ERROR_BOX_NOT_FOUND", R::ErrorBoxNotFound},
                                                                           {"ERROR_BOX_ALREADY_OPENED", R::ErrorBoxAlreadyOpened},
                                                                           {"ERROR_PROCESSING", R::ErrorProcessing}}};
    return Lookup(text, kTable, R::Unknown);
}

LootBoxStatusType BrimbleCloudsEnums::ParseLootBoxStatus(std::string_view text) {
    using S = LootBoxStatusType;
    static constexpr std::array<std::pair<std::string_view, S>, 3> kTable{
        {{"CLOSED", S::CLOSED}, {"OPENED_PRIZE", S::OPENED_PRIZE}, {"OPENED_FALLBACK_PRIZE", S::OPENED_FALLBACK_PRIZE}}};
    // The fallback is explicit because value 0 is CLOSED: an unrecognised status must not pass for
    // a box that is still closed.
    return Lookup(text, kTable, S::UNKWON);
}

// Other 2xx codes do not count as success: 204 gives Unknown. A 422 ends as Unknown here too,
// which is why the operations with refusal codes have overloads that look at it first.
BrimbleCloudsStatus BrimbleCloudsEnums::ProcessRequestStatus(int statusCode) {
    switch (statusCode) {
        case 200: return BrimbleCloudsStatus::Success;
        case 401: return BrimbleCloudsStatus::Unauthorized;
        case 404: return BrimbleCloudsStatus::ApiNotFound;
        // BrimbleCloudsClient::ExecuteAsync also puts 408 in a reply when nothing came back, so a
        // lost connection and a server's own 408 both end as NoConnection.
        case 408: return BrimbleCloudsStatus::NoConnection;
        default: return BrimbleCloudsStatus::Unknown;
    }
}

// The HTTP code decides first: with 200 the result is Success whatever the refusal enum holds.
// ERROR_INVALID_REWARD gives InvalidReward with 422, but ApiNotFound with 404.
BrimbleCloudsStatus BrimbleCloudsEnums::ProcessRequestStatus(RedeemMissionStatus status, int statusCode) {
    if (statusCode != 422) return ProcessRequestStatus(statusCode);
    switch (status) {
        case RedeemMissionStatus::ERROR_CANNOT_REDEEM_MISSION: return BrimbleCloudsStatus::CannotRedeemMission;
        case RedeemMissionStatus::ERROR_MISSION_NOT_FOUND: return BrimbleCloudsStatus::MissionNotFound;
        case RedeemMissionStatus::ERROR_INVALID_REWARD: return BrimbleCloudsStatus::InvalidReward;
        case RedeemMissionStatus::ERROR_PROCESSING_REWARD: return BrimbleCloudsStatus::ErrorProcessingReward;
        // Takes SUCCESS and Unknown: a 422 is a refusal, so a SUCCESS text beside it is not
        // reported as success.
        default: return BrimbleCloudsStatus::Unknown;
    }
}

BrimbleCloudsStatus BrimbleCloudsEnums::ProcessRequestStatus(std::optional<SoftCurrencyOfferPurchaseStatus> status,
                                                             int statusCode) {
    if (statusCode != 422) return ProcessRequestStatus(statusCode);
    // Must come before the switch, since dereferencing an empty optional is undefined behaviour.
    if (!status) return BrimbleCloudsStatus::Unknown;
    switch (*status) {
        case SoftCurrencyOfferPurchaseStatus::INSUFFICIENT_BALANCE_ERROR: return BrimbleCloudsStatus::InsufficientBalanceError;
        case SoftCurrencyOfferPurchaseStatus::OFFER_NOT_FOUND_ERROR: return BrimbleCloudsStatus::OfferNotFoundError;
        default: return BrimbleCloudsStatus::Unknown;
    }
}

BrimbleCloudsStatus BrimbleCloudsEnums::ProcessRequestStatus(RedeemEventStatus status, int statusCode) {
    if (statusCode != 422) return ProcessRequestStatus(statusCode);
    switch (status) {
        case RedeemEventStatus::CANNOT_REDEEM_ALREADY_REDEEMED: return BrimbleCloudsStatus::EventAlreadyRedeemed;
        // These five refusals share one status, so a caller can tell only the already redeemed
        // case apart from the rest.
        case RedeemEventStatus::CANNOT_REDEEM_INVALID_CLAIM:
        case RedeemEventStatus::CANNOT_REDEEM_INVALID_REQUEST:
        case RedeemEventStatus::CANNOT_REDEEM_EVENT_NOT_ENABLED:
        case RedeemEventStatus::INVALID_STATE_PROCESSING:
        case RedeemEventStatus::ERROR_GRANTING_REWARD: return BrimbleCloudsStatus::CannotRedeemEvent;
        default: return BrimbleCloudsStatus::Unknown;
    }
}

}  // namespace vg
