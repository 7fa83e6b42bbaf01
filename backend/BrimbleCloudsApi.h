#pragma once
// The game backend's operations: each builds its request, sends it with the session token and
// reduces the status code. Every operation completes with (result or none, status); a reply
// whose body could not be read never counts as a success.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/model/BrimbleCloudsEnums.h"
#include "backend/model/BrimbleCloudsModels.h"
#include "backend/net/BrimbleCloudsClient.h"
#include "backend/net/BrimbleCloudsRequests.h"
#include "engine/core/Task.h"

namespace vg {

template <class T>
struct ApiResult {
    std::optional<T> result;
    BrimbleCloudsStatus status = BrimbleCloudsStatus::Unknown;
    // Why no answer arrived (NoConnection); empty otherwise.
    std::string networkError;
};

class BrimbleCloudsApi {
public:
    explicit BrimbleCloudsApi(std::string root, engine::HttpClient* http = nullptr);

    void UpdateVelkoToken(std::string token) { _velkoSessionToken = std::move(token); }
    const std::string& Token() const { return _velkoSessionToken; }
    BrimbleCloudsClient& Client() { return _client; }

    engine::Task<ApiResult<int32_t>> GetCoinsBalance();
    // The result is always there; without a readable reply it has no lists.
    engine::Task<ApiResult<BrimbleCloudsUserInventory>> GetUserInventory();
    engine::Task<ApiResult<GetDailyMissionConfigurationResponse>> GetDailyMissionConfiguration();
    engine::Task<ApiResult<GetDailyQuestConfigurationResponse>> GetDailyQuestConfiguration();
    engine::Task<ApiResult<GetWelcomeMissionConfigurationResponse>> GetWelcomeMissionConfiguration();
    engine::Task<ApiResult<GetSignUpMissionConfigurationResponse>> GetSignUpMissionConfiguration();
    engine::Task<ApiResult<std::vector<BrimbleCloudsMissionStatus>>> GetUserMissionBoard();
    engine::Task<ApiResult<PostRedeemMissionRewardResponse>> PostRedeemMissionReward(RedeemMissionRewardRequestData data);
    engine::Task<ApiResult<std::vector<BrimbleCloudsOffer>>> GetSoftCurrencyOffers(ListOrder order);
    engine::Task<ApiResult<BrimbleItemPurchaseWithSoftCurrencyResult>> PostSoftCurrencyOfferPurchase(std::string offerId);
    engine::Task<ApiResult<BrimbleCloudsLootBoxProfile>> GetLootBoxes();
    engine::Task<ApiResult<BrimbleCloudsLootBoxInfo>> GetLootBoxInfo(const std::string& boxId);
    engine::Task<ApiResult<BrimbleCloudsOpenLootBoxResult>> OpenLootBox(const std::string& boxId, LootBoxPrizeType prizeType);
    engine::Task<ApiResult<GetItemBoardResponse>> GetItemBoard();
    engine::Task<ApiResult<GetEventsBoardResponse>> GetEventsBoard();
    engine::Task<ApiResult<GetStarHuntEventInfoResponse>> GetStarHuntEventInfo();
    engine::Task<ApiResult<PostStarHuntEventRedeemResponse>> PostStarHuntEventRedeem(RedeemStarHuntEventRequestData data);

private:
    BrimbleCloudsClient _client;
    std::string _velkoSessionToken;
};

}  // namespace vg
