/*
 * Declares the plain value structs that carry the game backend's JSON in both directions, plus a
 * few records the client builds for itself. Wire structs are followed by a macro line that names
 * their fields, and they nest by value, so an inner struct has to be defined before the one that
 * holds it. Statuses, types and times stay as texts here; turning names into enums is left to the
 * parsers of BrimbleCloudsEnums. BrimbleCloudsUserInventory::From leads from the wire form of the
 * inventory to the client's own form.
 */
#pragma once
// The game backend's request bodies and replies. Field names are the JSON member names; times
// travel as texts. Dates that only the backend uses (the creation and change times of the coin
// balance, the inventory and an offer) are not read.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/net/JsonModel.h"

namespace vg {

// Request bodies.
struct PostOpenLootBoxRequestBodyHelper {
    std::string prizeOption;
};
// The macro sees only the names passed to it, so a field added to a struct has to be added to its
// list as well or it stays outside the JSON.
VG_JSON_MODEL(PostOpenLootBoxRequestBodyHelper, prizeOption)

struct BrimbleItemPurchaseWithSoftCurrencyRequestData {
    std::string offerId;
};
VG_JSON_MODEL(BrimbleItemPurchaseWithSoftCurrencyRequestData, offerId)

struct RedeemMissionRewardRequestData {
    std::string missionType;
    std::string missionClaims;
    std::string missionDate;
    std::string questId;
};
VG_JSON_MODEL(RedeemMissionRewardRequestData, missionType, missionClaims, missionDate, questId)

struct RedeemStarHuntEventRequestData {
    std::string eventType;
    std::string editionId;
    // Plural, yet a single text, while EventBoardInfo calls its field claim. Both spellings are
    // JSON names, so aligning them would break one of the two.
    std::string claims;
    int32_t score = 0;
};
VG_JSON_MODEL(RedeemStarHuntEventRequestData, eventType, editionId, claims, score)

// Coins and inventory.
struct GetCoinsBalanceResponse {
    std::string userId;
    // The initialiser is needed: strings and vectors start empty by themselves, but a plain
    // int32_t in a default-constructed local would hold an indeterminate value.
    int32_t balance = 0;
};
VG_JSON_MODEL(GetCoinsBalanceResponse, userId, balance)

struct GetUserItemsResponse {
    std::string userId;
    std::vector<std::string> characters;
    std::vector<std::string> characterSkins;
    std::vector<std::string> tools;
    std::vector<std::string> maps;
    std::vector<std::string> mapPasses;
    std::vector<std::string> blocks;
};
VG_JSON_MODEL(GetUserItemsResponse, userId, characters, characterSkins, tools, maps, mapPasses, blocks)

// Offers.
struct BrimbleCloudsItem {
    std::string id;
    std::string type;
};
VG_JSON_MODEL(BrimbleCloudsItem, id, type)

struct BrimbleCloudsOffer {
    std::string id;
    std::vector<BrimbleCloudsItem> items;
    int32_t priceInCoins = 0;
    // Starts as false, so an offer nobody filled in reads as not enabled, instead of as one on
    // sale for 0 coins.
    bool enabled = false;
};
VG_JSON_MODEL(BrimbleCloudsOffer, id, items, priceInCoins, enabled)

struct GetSoftCurrencyOffersResponse {
    std::vector<BrimbleCloudsOffer> offers;
};
VG_JSON_MODEL(GetSoftCurrencyOffersResponse, offers)

// Item board.
struct BrimbleCloudsStoreCharacterEntry {
    std::string itemId;
    BrimbleCloudsOffer offerDetails;
    std::string itemStatus;
    std::string offerId;
    // The price also sits in offerDetails.priceInCoins; nothing in these structs keeps the two
    // equal.
    int32_t offerPriceInCoins = 0;
};
VG_JSON_MODEL(BrimbleCloudsStoreCharacterEntry, itemId, offerDetails, itemStatus, offerId, offerPriceInCoins)
using BrimbleCloudsToolEntry = BrimbleCloudsStoreCharacterEntry;

struct BrimbleCloudsBlockEntry {
    std::string offerId;
    BrimbleCloudsOffer offerDetails;
    // Block entries are keyed by offer: they have offerStatus and no itemId, where character and
    // tool entries have itemStatus and itemId.
    std::string offerStatus;
    int32_t offerPriceInCoins = 0;
};
VG_JSON_MODEL(BrimbleCloudsBlockEntry, offerId, offerDetails, offerStatus, offerPriceInCoins)

struct BrimbleCloudsCharacterSkinEntry {};
// With no fields in the struct, a list of these entries can tell nothing but how many there are.
// The same holds for the map and map pass entries below.
VG_JSON_EMPTY_MODEL(BrimbleCloudsCharacterSkinEntry)
struct BrimbleCloudsMapEntry {};
VG_JSON_EMPTY_MODEL(BrimbleCloudsMapEntry)
struct BrimbleCloudsMapPassesEntry {};
VG_JSON_EMPTY_MODEL(BrimbleCloudsMapPassesEntry)

struct GetItemBoardResponse {
    std::string userId;
    std::vector<BrimbleCloudsStoreCharacterEntry> characters;
    std::vector<BrimbleCloudsCharacterSkinEntry> characterSkins;
    std::vector<BrimbleCloudsMapEntry> maps;
    std::vector<BrimbleCloudsMapPassesEntry> mapPasses;
    // The tool entry is an alias of the character entry, so a field added for characters appears
    // in tools too, and an overload cannot tell the two apart.
    std::vector<BrimbleCloudsToolEntry> tools;
    std::vector<BrimbleCloudsBlockEntry> blockPacks;
};
VG_JSON_MODEL(GetItemBoardResponse, userId, characters, characterSkins, maps, mapPasses, tools, blockPacks)

// Coin purchase.
struct BrimbleItemPurchaseErrorDetails {
    std::string userId;
    int32_t balance = 0;
    int32_t requiredAmount = 0;
    std::string resultType;
    std::string offerId;
};
VG_JSON_MODEL(BrimbleItemPurchaseErrorDetails, userId, balance, requiredAmount, resultType, offerId)

struct PostBrimbleItemPurchaseWithSoftCurrencyResponse {
    // Called user here but userId in the details below; each follows its own JSON member.
    std::string user;
    int32_t finalBalance = 0;
    BrimbleCloudsOffer offer;
    GetUserItemsResponse inventory;
    std::string error;
    // One struct serves both outcomes of a purchase. This object is held by value and so exists
    // after a success too; its presence says nothing about failure.
    BrimbleItemPurchaseErrorDetails details;
};
VG_JSON_MODEL(PostBrimbleItemPurchaseWithSoftCurrencyResponse, user, finalBalance, offer, inventory, error, details)

// Loot boxes.
struct BrimbleCloudsLootBoxProfile {
    std::string userId;
    std::vector<std::string> closedLootBoxes;
    std::vector<std::string> openedLootBoxes;
    int32_t prizeProgressionIndex = 0;
    std::string createdAt;
    std::string updatedAt;
};
VG_JSON_MODEL(BrimbleCloudsLootBoxProfile, userId, closedLootBoxes, openedLootBoxes, prizeProgressionIndex, createdAt,
              updatedAt)

struct BrimbleCloudsLootBoxPrize {
    std::string itemId;
    std::string itemType;
    // The struct has room for an item and for coins at once. As 0 is also the starting value, a 0
    // here does not show whether an amount was sent.
    int32_t coinAmount = 0;
    std::string type;
};
VG_JSON_MODEL(BrimbleCloudsLootBoxPrize, itemId, itemType, coinAmount, type)

struct BrimbleCloudsLootBoxInfo {
    std::string id;
    std::string userId;
    std::string status;
    BrimbleCloudsLootBoxPrize prize;
    // Held by value like prize, so there is an object even when the backend sent none; judge it by
    // its fields.
    BrimbleCloudsLootBoxPrize fallbackPrize;
    std::string createdAt;
    std::string updatedAt;
};
VG_JSON_MODEL(BrimbleCloudsLootBoxInfo, id, userId, status, prize, fallbackPrize, createdAt, updatedAt)

struct OpenedLootBox {
    std::string userId;
    std::string lootBoxId;
    BrimbleCloudsLootBoxPrize selectedPrize;
};
VG_JSON_MODEL(OpenedLootBox, userId, lootBoxId, selectedPrize)

struct LootBoxOpenErrorDetails {
    std::string message;
    std::string resultType;
};
VG_JSON_MODEL(LootBoxOpenErrorDetails, message, resultType)

struct BrimbleCloudsOpenLootBoxResult {
    OpenedLootBox openedLootBox;
    // A member of the same name sits inside errorDetails. They are separate values, and nothing
    // here copies one to the other.
    std::string resultType;
    LootBoxOpenErrorDetails errorDetails;
};
VG_JSON_MODEL(BrimbleCloudsOpenLootBoxResult, openedLootBox, resultType, errorDetails)

// Missions.
struct QuestStatus {
    std::string questDate;
    std::string questId;
    std::string status;
};
VG_JSON_MODEL(QuestStatus, questDate, questId, status)

struct BrimbleCloudsMissionStatus {
    std::string missionType;
    std::string status;
    int32_t completionTimes = 0;
    std::string lastCompletedAt;
    std::string nextAvailableAt;
    std::vector<QuestStatus> quests;
};
VG_JSON_MODEL(BrimbleCloudsMissionStatus, missionType, status, completionTimes, lastCompletedAt, nextAvailableAt, quests)

struct GetUserMissionBoardResponse {
    std::vector<BrimbleCloudsMissionStatus> missions;
};
VG_JSON_MODEL(GetUserMissionBoardResponse, missions)

struct PostRedeemMissionRewardResponse {
    std::string user;
    std::string message;
    std::string resultType;
};
VG_JSON_MODEL(PostRedeemMissionRewardResponse, user, message, resultType)

struct CoinRewards {
    // The upper case is the JSON spelling; renaming it to match the other fields would change what
    // is read.
    int32_t FREE = 0;
    int32_t AD_REWARD = 0;
};
VG_JSON_MODEL(CoinRewards, FREE, AD_REWARD)

struct DailyOptions {
    std::vector<std::string> filters;
    CoinRewards coinRewards;
};
VG_JSON_MODEL(DailyOptions, filters, coinRewards)

struct GetDailyMissionConfigurationResponse {
    // Both options have the same type, so exchanging them by mistake still compiles.
    DailyOptions firstOfTheDayOption;
    DailyOptions regularOption;
    std::string type;
};
VG_JSON_MODEL(GetDailyMissionConfigurationResponse, firstOfTheDayOption, regularOption, type)

struct TargetObject {
    std::string id;
    std::string objectType;
};
VG_JSON_MODEL(TargetObject, id, objectType)

struct DailyQuestResponse {
    std::string id;
    std::string date;
    std::string map;
    TargetObject targetObject;
    std::string actionType;
    int32_t actionQuantity = 0;
    std::string character;
    CoinRewards coinRewards;
};
VG_JSON_MODEL(DailyQuestResponse, id, date, map, targetObject, actionType, actionQuantity, character, coinRewards)

struct GetDailyQuestConfigurationResponse {
    std::vector<DailyQuestResponse> quests;
    std::string type;
};
VG_JSON_MODEL(GetDailyQuestConfigurationResponse, quests, type)

struct BrimbleCloudsItemReward {
    // Has the same two fields as BrimbleCloudsItem but is a separate type, so one does not convert
    // to the other.
    std::string id;
    std::string type;
};
VG_JSON_MODEL(BrimbleCloudsItemReward, id, type)

struct GetWelcomeMissionConfigurationResponse {
    std::vector<BrimbleCloudsItemReward> itemRewards;
    std::string type;
};
VG_JSON_MODEL(GetWelcomeMissionConfigurationResponse, itemRewards, type)

struct GetSignUpMissionConfigurationResponse {
    // A single reward here, whereas the welcome configuration holds a list of them.
    BrimbleCloudsItemReward itemReward;
    int32_t coinReward = 0;
};
VG_JSON_MODEL(GetSignUpMissionConfigurationResponse, itemReward, coinReward)

// Events.
struct EventBoardInfo {
    std::string eventType;
    std::string editionId;
    std::string claim;
    std::string performedAt;
};
VG_JSON_MODEL(EventBoardInfo, eventType, editionId, claim, performedAt)

struct GetEventsBoardResponse {
    std::string userId;
    std::vector<EventBoardInfo> events;
};
VG_JSON_MODEL(GetEventsBoardResponse, userId, events)

struct ScoreRanks {
    int32_t rank = 0;
    int32_t scoreThreshold = 0;
    CoinRewards coinRewards;
};
VG_JSON_MODEL(ScoreRanks, rank, scoreThreshold, coinRewards)

struct ScoreProgression {
    std::vector<ScoreRanks> scoreRanks;
};
VG_JSON_MODEL(ScoreProgression, scoreRanks)

struct GetStarHuntEventInfoResponse {
    std::string editionId;
    // Start and end are texts, so they have to be parsed before they are compared with a clock.
    std::string startsAt;
    std::string endsAt;
    bool enabled = false;
    std::string createdAt;
    std::string updatedAt;
    std::string mapId;
    int32_t timeInSeconds = 0;
    int32_t starCount = 0;
    ScoreProgression scoreProgression;
    std::string eventType;
};
VG_JSON_MODEL(GetStarHuntEventInfoResponse, editionId, startsAt, endsAt, enabled, createdAt, updatedAt, mapId,
              timeInSeconds, starCount, scoreProgression, eventType)

struct PostStarHuntEventRedeemResponse {
    std::string userId;
    // The reply has no field for the gain itself; it is the difference of the two balances, so 100
    // followed by 150 means 50 coins.
    int32_t previousBalance = 0;
    int32_t currentBalance = 0;
    // The counterpart in the mission and loot box replies is called resultType, so code shared
    // between them cannot rely on one name.
    std::string failureType;
    std::string message;
};
VG_JSON_MODEL(PostStarHuntEventRedeemResponse, userId, previousBalance, currentBalance, failureType, message)

// The client's own records (not on the wire; the inventory is stored in the cache, with upper
// camel case names). An inventory made from no reply has no lists at all.
struct BrimbleCloudsUserInventory {
    // The stored flag is found by this exact text: after a change, NewBlocksFlag() would return
    // false until the flag is set again.
    static constexpr const char* NewBlocksFlagPrefsKey = "com.orvane.tavimo.voxel_inventory_new_blocks_flag";

    // Absent and empty differ: absent means no reply was taken over, empty means the user has
    // none. Check before dereferencing.
    std::optional<std::vector<std::string>> Characters;
    std::optional<std::vector<std::string>> CharacterSkins;
    std::optional<std::vector<std::string>> Tools;
    std::optional<std::vector<std::string>> Maps;
    std::optional<std::vector<std::string>> Blocks;

    static BrimbleCloudsUserInventory From(const GetUserItemsResponse& reply);
    // Testing one list is enough because From and from_json set all five together. Code that fills
    // the lists singly has to set Characters too.
    bool HasLists() const { return Characters.has_value(); }

    // The stored "new blocks" flag (1 true, 0 or absent false).
    static bool NewBlocksFlag();
    // The flag lives in the settings under one key, not in an inventory object, so it is common to
    // all inventories and is not part of their JSON.
    static void SetNewBlocksFlag(bool value);
};
void to_json(nlohmann::ordered_json& j, const BrimbleCloudsUserInventory& inventory);
void from_json(const nlohmann::ordered_json& j, BrimbleCloudsUserInventory& inventory);

struct BrimbleItemPurchaseWithSoftCurrencySuccessResult {
    int32_t FinalBalance = 0;
    BrimbleCloudsOffer Offer;
    BrimbleCloudsUserInventory Inventory;
};

// Holds the two numbers of a purchase refused for lack of coins: a Balance of 30 with a
// RequiredAmount of 50 leaves 20 missing.
struct BrimbleItemPurchaseWithSoftCurrencyErrorResult {
    int32_t Balance = 0;
    int32_t RequiredAmount = 0;
};

// Both members start empty, and the type does not force exactly one to be set. A failure other
// than a low balance has no member of its own, so test each before use.
struct BrimbleItemPurchaseWithSoftCurrencyResult {
    std::optional<BrimbleItemPurchaseWithSoftCurrencySuccessResult> SuccessResult;
    std::optional<BrimbleItemPurchaseWithSoftCurrencyErrorResult> InsufficientBalanceErrorResult;
};

}  // namespace vg
