#pragma once
// The outcome of every backend operation, the refusal codes of the 422 replies and the value
// names of the backend's models, with the rules that read status codes and texts into them.
// Texts are compared exactly (case included); a text that names no value gives the fallback.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vg {

enum class BrimbleCloudsStatus : int32_t {
    Success = 0,
    NoConnection = 1,
    Unauthorized = 2,
    CannotRedeemMission = 3,
    MissionNotFound = 4,
    InvalidReward = 5,
    InsufficientBalanceError = 6,
    OfferNotFoundError = 7,
    ErrorProcessingReward = 8,
    ApiNotFound = 12,
    CannotRedeemEvent = 13,
    EventAlreadyRedeemed = 14,
    Unknown = 15,
};

enum class RedeemMissionStatus : int32_t {
    SUCCESS, ERROR_CANNOT_REDEEM_MISSION, ERROR_MISSION_NOT_FOUND, ERROR_INVALID_REWARD, ERROR_PROCESSING_REWARD, Unknown
};
enum class RedeemEventStatus : int32_t {
    SUCCESS,
    CANNOT_REDEEM_ALREADY_REDEEMED,
    CANNOT_REDEEM_INVALID_CLAIM,
    CANNOT_REDEEM_INVALID_REQUEST,
    CANNOT_REDEEM_EVENT_NOT_ENABLED,
    INVALID_STATE_PROCESSING,
    ERROR_GRANTING_REWARD,
    Unknown
};
enum class SoftCurrencyOfferPurchaseStatus : int32_t { SUCCESS, INSUFFICIENT_BALANCE_ERROR, OFFER_NOT_FOUND_ERROR, Unknown };

enum class ItemType : int32_t { Character, CharacterSkin, Map, MapPass, Tool, Unknown, Block };
enum class ItemStatus : int32_t { Owned, ForSale, Unknown };
enum class OfferItemType : int32_t { CoinsPack, Items, Bundle, Unknown };
enum class UserRewardType : int32_t { Item, Coins, Unknown };
enum class LootBoxRewardType : int32_t { Item, CoinPack, Unknown };
enum class MissionCompletionType : int32_t { OnlyOnce, Daily, Unknown };
enum class LootBoxOpenResultType : int32_t { Success, ErrorBoxNotFound, ErrorBoxAlreadyOpened, ErrorProcessing, Unknown };
// The member is spelled so.
enum class LootBoxStatusType : int32_t { CLOSED, OPENED_PRIZE, OPENED_FALLBACK_PRIZE, UNKWON };

enum class LootBoxPrizeType : int32_t { DEFAULT, FALLBACK };
enum class ListOrder : int32_t { Default, Ascending, Descending };

struct BrimbleCloudsEnums {
    // The member name ("NoConnection", "Unauthorized", ...).
    static const char* Name(BrimbleCloudsStatus status);
    static const char* Name(LootBoxPrizeType type);

    static RedeemMissionStatus ToRedeemMissionStatus(std::string_view text);
    static RedeemEventStatus ToRedeemEventStatus(std::string_view text);
    static SoftCurrencyOfferPurchaseStatus ToSoftCurrencyOfferPurchaseStatus(std::string_view text);

    static ItemType ParseItemType(std::string_view text);
    static ItemStatus ParseItemStatus(std::string_view text);
    static OfferItemType ParseOfferItemTypeString(std::string_view text);
    static UserRewardType ParseUserRewardType(std::string_view text);
    static LootBoxRewardType ParseLootBoxRewardString(std::string_view text);
    static MissionCompletionType ParseMissionCompletionType(std::string_view text);
    static LootBoxOpenResultType ParseLootBoxOpenResult(std::string_view text);
    static LootBoxStatusType ParseLootBoxStatus(std::string_view text);

    // The general rule: only 200 is success; 401, 404 and 408 have their own statuses.
    static BrimbleCloudsStatus ProcessRequestStatus(int statusCode);
    // Mission redeem: a 422 reads the refusal code.
    static BrimbleCloudsStatus ProcessRequestStatus(RedeemMissionStatus status, int statusCode);
    // Coin purchase: a 422 reads the refusal code (absent without a reply body). A code the
    // backend does not define is `Unknown`, as every other unreadable refusal.
    static BrimbleCloudsStatus ProcessRequestStatus(std::optional<SoftCurrencyOfferPurchaseStatus> status,
                                                    int statusCode);
    // Event redeem.
    static BrimbleCloudsStatus ProcessRequestStatus(RedeemEventStatus status, int statusCode);
};

}  // namespace vg
