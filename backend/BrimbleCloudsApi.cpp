#include "backend/BrimbleCloudsApi.h"

#include <functional>

#include "engine/core/Log.h"

namespace vg {

namespace {

// The reply read as a model; none when there is no JSON or it does not fit the model.
template <class Model>
std::optional<Model> Read(const BackendReplyData& reply) {
    if (!reply.model) return std::nullopt;
    try {
        return reply.model->template get<Model>();
    } catch (const std::exception& e) {
        engine::Log::Debug(std::string("[EngineJsonSerializer] Deserialize ") + e.what());
        return std::nullopt;
    }
}

// Sends `request`, reads the reply as `Model`, reduces the status with `status(model, code)`
// and builds the result with `make(model)`. A success whose body could not be read is Unknown.
template <class Model, class Result, class Request>
engine::Task<ApiResult<Result>> Run(BrimbleCloudsClient& client, const std::string& token,
                                     std::shared_ptr<Request> request,
                                     std::function<BrimbleCloudsStatus(const std::optional<Model>&, int)> status,
                                     std::function<std::optional<Result>(const std::optional<Model>&)> make) {
    engine::TaskCompletionSource<ApiResult<Result>> done;
    engine::Task<BackendReplyData> sent;
    try {
        sent = client.ExecuteAsync(*request, token);
    } catch (...) {
        done.SetException(std::current_exception());
        return done.GetTask();
    }
    sent.ContinueWith([done, request, status, make](const engine::Task<BackendReplyData>& task) mutable {
        if (!task.IsCompletedSuccessfully()) {
            done.SetException(task.IsFaulted() ? task.Error() : std::make_exception_ptr(engine::TaskCanceledException()));
            return;
        }
        try {
            const BackendReplyData& reply = task.Result();
            const std::optional<Model> model = Read<Model>(reply);
            ApiResult<Result> result;
            result.status = status(model, reply.status);
            result.networkError = reply.networkError;
            if (result.status == BrimbleCloudsStatus::Success && !model) result.status = BrimbleCloudsStatus::Unknown;
            result.result = make(model);
            done.SetResult(std::move(result));
        } catch (...) {
            done.SetException(std::current_exception());
        }
    });
    return done.GetTask();
}

template <class Model>
BrimbleCloudsStatus General(const std::optional<Model>&, int code) {
    return BrimbleCloudsEnums::ProcessRequestStatus(code);
}

template <class Model>
std::optional<Model> Same(const std::optional<Model>& model) {
    return model;
}

template <class Model>
engine::Task<ApiResult<Model>> Plain(BrimbleCloudsClient& client, const std::string& token, std::shared_ptr<BaseRequest> request) {
    return Run<Model, Model>(client, token, std::move(request), &General<Model>, &Same<Model>);
}

}  // namespace

BrimbleCloudsApi::BrimbleCloudsApi(std::string root, engine::HttpClient* http) : _client(std::move(root), http) {}

engine::Task<ApiResult<int32_t>> BrimbleCloudsApi::GetCoinsBalance() {
    return Run<GetCoinsBalanceResponse, int32_t>(
        _client, _velkoSessionToken, std::make_shared<GetCoinsBalanceRequest>(), &General<GetCoinsBalanceResponse>,
        [](const std::optional<GetCoinsBalanceResponse>& m) -> std::optional<int32_t> {
            if (!m) return std::nullopt;
            return m->balance;
        });
}

engine::Task<ApiResult<BrimbleCloudsUserInventory>> BrimbleCloudsApi::GetUserInventory() {
    return Run<GetUserItemsResponse, BrimbleCloudsUserInventory>(
        _client, _velkoSessionToken, std::make_shared<GetInventoryRequest>(), &General<GetUserItemsResponse>,
        [](const std::optional<GetUserItemsResponse>& m) {
            return m ? BrimbleCloudsUserInventory::From(*m) : BrimbleCloudsUserInventory{};
        });
}

engine::Task<ApiResult<GetDailyMissionConfigurationResponse>> BrimbleCloudsApi::GetDailyMissionConfiguration() {
    return Plain<GetDailyMissionConfigurationResponse>(_client, _velkoSessionToken,
                                                       std::make_shared<GetMissionConfigurationRequest>("DAILY"));
}

engine::Task<ApiResult<GetDailyQuestConfigurationResponse>> BrimbleCloudsApi::GetDailyQuestConfiguration() {
    return Plain<GetDailyQuestConfigurationResponse>(_client, _velkoSessionToken,
                                                     std::make_shared<GetMissionConfigurationRequest>("DAILY_QUEST"));
}

engine::Task<ApiResult<GetWelcomeMissionConfigurationResponse>> BrimbleCloudsApi::GetWelcomeMissionConfiguration() {
    return Plain<GetWelcomeMissionConfigurationResponse>(_client, _velkoSessionToken,
                                                         std::make_shared<GetMissionConfigurationRequest>("WELCOME"));
}

engine::Task<ApiResult<GetSignUpMissionConfigurationResponse>> BrimbleCloudsApi::GetSignUpMissionConfiguration() {
    return Plain<GetSignUpMissionConfigurationResponse>(_client, _velkoSessionToken,
                                                        std::make_shared<GetMissionConfigurationRequest>("SIGN_UP"));
}

engine::Task<ApiResult<std::vector<BrimbleCloudsMissionStatus>>> BrimbleCloudsApi::GetUserMissionBoard() {
    return Run<GetUserMissionBoardResponse, std::vector<BrimbleCloudsMissionStatus>>(
        _client, _velkoSessionToken, std::make_shared<GetUserMissionBoardRequest>(), &General<GetUserMissionBoardResponse>,
        [](const std::optional<GetUserMissionBoardResponse>& m) -> std::optional<std::vector<BrimbleCloudsMissionStatus>> {
            if (!m) return std::nullopt;
            return m->missions;
        });
}

engine::Task<ApiResult<PostRedeemMissionRewardResponse>> BrimbleCloudsApi::PostRedeemMissionReward(
    RedeemMissionRewardRequestData data) {
    return Run<PostRedeemMissionRewardResponse, PostRedeemMissionRewardResponse>(
        _client, _velkoSessionToken, std::make_shared<PostRedeemMissionRewardRequest>(std::move(data)),
        [](const std::optional<PostRedeemMissionRewardResponse>& m, int code) {
            const auto refusal = m ? BrimbleCloudsEnums::ToRedeemMissionStatus(m->resultType) : RedeemMissionStatus::Unknown;
            return BrimbleCloudsEnums::ProcessRequestStatus(refusal, code);
        },
        &Same<PostRedeemMissionRewardResponse>);
}

engine::Task<ApiResult<std::vector<BrimbleCloudsOffer>>> BrimbleCloudsApi::GetSoftCurrencyOffers(ListOrder order) {
    return Run<GetSoftCurrencyOffersResponse, std::vector<BrimbleCloudsOffer>>(
        _client, _velkoSessionToken, std::make_shared<GetInGameOffersRequest>(order), &General<GetSoftCurrencyOffersResponse>,
        [](const std::optional<GetSoftCurrencyOffersResponse>& m) -> std::optional<std::vector<BrimbleCloudsOffer>> {
            if (!m) return std::nullopt;
            return m->offers;
        });
}

engine::Task<ApiResult<BrimbleItemPurchaseWithSoftCurrencyResult>> BrimbleCloudsApi::PostSoftCurrencyOfferPurchase(
    std::string offerId) {
    using Reply = PostBrimbleItemPurchaseWithSoftCurrencyResponse;
    return Run<Reply, BrimbleItemPurchaseWithSoftCurrencyResult>(
        _client, _velkoSessionToken,
        std::make_shared<PostBrimbleItemPurchaseWithSoftCurrencyRequest>(
            BrimbleItemPurchaseWithSoftCurrencyRequestData{std::move(offerId)}),
        [](const std::optional<Reply>& m, int code) {
            std::optional<SoftCurrencyOfferPurchaseStatus> refusal;
            if (m) refusal = BrimbleCloudsEnums::ToSoftCurrencyOfferPurchaseStatus(m->error);
            return BrimbleCloudsEnums::ProcessRequestStatus(refusal, code);
        },
        [](const std::optional<Reply>& m) {
            BrimbleItemPurchaseWithSoftCurrencyResult result;
            if (!m) return std::optional(result);
            if (m->error == "INSUFFICIENT_BALANCE_ERROR")
                result.InsufficientBalanceErrorResult =
                    BrimbleItemPurchaseWithSoftCurrencyErrorResult{m->details.balance, m->details.requiredAmount};
            else
                result.SuccessResult = BrimbleItemPurchaseWithSoftCurrencySuccessResult{
                    m->finalBalance, m->offer, BrimbleCloudsUserInventory::From(m->inventory)};
            return std::optional(result);
        });
}

engine::Task<ApiResult<BrimbleCloudsLootBoxProfile>> BrimbleCloudsApi::GetLootBoxes() {
    return Plain<BrimbleCloudsLootBoxProfile>(_client, _velkoSessionToken, std::make_shared<GetLootBoxProfileRequest>());
}

engine::Task<ApiResult<BrimbleCloudsLootBoxInfo>> BrimbleCloudsApi::GetLootBoxInfo(const std::string& boxId) {
    return Plain<BrimbleCloudsLootBoxInfo>(_client, _velkoSessionToken, std::make_shared<GetLootBoxInfoRequest>(boxId));
}

engine::Task<ApiResult<BrimbleCloudsOpenLootBoxResult>> BrimbleCloudsApi::OpenLootBox(const std::string& boxId,
                                                                                      LootBoxPrizeType prizeType) {
    return Plain<BrimbleCloudsOpenLootBoxResult>(_client, _velkoSessionToken,
                                                 std::make_shared<PostOpenLootBoxRequest>(boxId, prizeType));
}

engine::Task<ApiResult<GetItemBoardResponse>> BrimbleCloudsApi::GetItemBoard() {
    return Plain<GetItemBoardResponse>(_client, _velkoSessionToken, std::make_shared<GetItemBoardRequest>());
}

engine::Task<ApiResult<GetEventsBoardResponse>> BrimbleCloudsApi::GetEventsBoard() {
    return Plain<GetEventsBoardResponse>(_client, _velkoSessionToken, std::make_shared<GetEventsBoardRequest>());
}

engine::Task<ApiResult<GetStarHuntEventInfoResponse>> BrimbleCloudsApi::GetStarHuntEventInfo() {
    return Plain<GetStarHuntEventInfoResponse>(_client, _velkoSessionToken, std::make_shared<GetStarHuntEventInfoRequest>());
}

engine::Task<ApiResult<PostStarHuntEventRedeemResponse>> BrimbleCloudsApi::PostStarHuntEventRedeem(
    RedeemStarHuntEventRequestData data) {
    return Run<PostStarHuntEventRedeemResponse, PostStarHuntEventRedeemResponse>(
        _client, _velkoSessionToken, std::make_shared<PostRedeemStarHuntEventRequest>(std::move(data)),
        [](const std::optional<PostStarHuntEventRedeemResponse>& m, int code) {
            const auto refusal = m ? BrimbleCloudsEnums::ToRedeemEventStatus(m->failureType) : RedeemEventStatus::Unknown;
            return BrimbleCloudsEnums::ProcessRequestStatus(refusal, code);
        },
        &Same<PostStarHuntEventRedeemResponse>);
}

}  // namespace vg
