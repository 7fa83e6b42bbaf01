/*
 * Describes backend calls as small objects that BrimbleCloudsClient turns into HTTP requests
 * through BaseRequest's virtual methods. Two bases carry the shared work: one holds just a path
 * and keeps the inherited GET verb and missing body, the other adds a model that is serialised as
 * the POST body. Derived types mostly choose the path and payload in their constructors and add no
 * state. The star hunt query is built differently, since its date travels as a URL parameter.
 */
#pragma once
// The game backend's endpoints, one request class each.

#include <ctime>
#include <string>

#include "backend/model/BrimbleCloudsEnums.h"
#include "backend/model/BrimbleCloudsModels.h"
#include "backend/net/BrimbleCloudsClient.h"

namespace vg {

// A GET of a fixed path.
class FixedGetRequest : public BaseRequest {
public:
    explicit FixedGetRequest(std::string path) : _path(std::move(path)) {}
    std::string ResourcePath() const override { return _path; }

private:
    std::string _path;
};

// A POST of a fixed path with a model as its body.
template <class Body>
class FixedPostRequest : public BaseRequest {
public:
    FixedPostRequest(std::string path, Body body) : _path(std::move(path)), _body(std::move(body)) {}
    std::string ResourcePath() const override { return _path; }
    std::string Method() const override { return "POST"; }
    // Builds the JSON anew on each call through the model's to_json, so Body must be a type
    // declared with VG_JSON_MODEL or otherwise convertible to BackendJson.
    std::optional<BackendJson> PostJsonData() const override { return BackendJson(_body); }
    const Body& BodyData() const { return _body; }

private:
    std::string _path;
    Body _body;
};

struct GetCoinsBalanceRequest : FixedGetRequest {
    GetCoinsBalanceRequest() : FixedGetRequest("economy/v1/user/coins") {}
};
struct GetInventoryRequest : FixedGetRequest {
    GetInventoryRequest() : FixedGetRequest("user/v1/inventory") {}
};
struct GetItemBoardRequest : FixedGetRequest {
    GetItemBoardRequest() : FixedGetRequest("user/v1/item-board") {}
};
struct GetLootBoxProfileRequest : FixedGetRequest {
    GetLootBoxProfileRequest() : FixedGetRequest("user/v1/lootBoxProfile") {}
};
struct GetLootBoxInfoRequest : FixedGetRequest {
    // The id is encoded before it joins the path, so a slash or space inside it cannot change
    // which endpoint is addressed.
    explicit GetLootBoxInfoRequest(const std::string& boxId)
        : FixedGetRequest("lootBox/v1/box/" + EncodePathSegment(boxId)) {}
};
// The prize type goes into the body as its enum name, while the box id is part of the path.
struct PostOpenLootBoxRequest : FixedPostRequest<PostOpenLootBoxRequestBodyHelper> {
    PostOpenLootBoxRequest(const std::string& boxId, LootBoxPrizeType prizeType)
        : FixedPostRequest("lootBox/v1/box/" + EncodePathSegment(boxId) + "/open",
                           PostOpenLootBoxRequestBodyHelper{BrimbleCloudsEnums::Name(prizeType)}) {}
};
struct GetInGameOffersRequest : FixedGetRequest {
    // Ascending gives "economy/v1/store/offers/asc" and Descending ends in "/desc"; any other
    // order leaves the suffix off.
    explicit GetInGameOffersRequest(ListOrder order)
        : FixedGetRequest(std::string("economy/v1/store/offers") +
                          (order == ListOrder::Ascending ? "/asc" : order == ListOrder::Descending ? "/desc" : "")) {}
};
struct PostBrimbleItemPurchaseWithSoftCurrencyRequest : FixedPostRequest<BrimbleItemPurchaseWithSoftCurrencyRequestData> {
    explicit PostBrimbleItemPurchaseWithSoftCurrencyRequest(BrimbleItemPurchaseWithSoftCurrencyRequestData body)
        : FixedPostRequest("economy/v1/user/purchase", std::move(body)) {}
};
struct GetUserMissionBoardRequest : FixedGetRequest {
    GetUserMissionBoardRequest() : FixedGetRequest("user/v1/missionBoard") {}
};
struct PostRedeemMissionRewardRequest : FixedPostRequest<RedeemMissionRewardRequestData> {
    explicit PostRedeemMissionRewardRequest(RedeemMissionRewardRequestData body)
        : FixedPostRequest("mission/v1.1/redeem", std::move(body)) {}
};
// "DAILY", "DAILY_QUEST", "WELCOME" or "SIGN_UP".
struct GetMissionConfigurationRequest : FixedGetRequest {
    // The type joins the path as given: "DAILY" asks for "catalog/v1/mission/DAILY".
    explicit GetMissionConfigurationRequest(const std::string& type) : FixedGetRequest("catalog/v1/mission/" + type) {}
};
struct GetEventsBoardRequest : FixedGetRequest {
    GetEventsBoardRequest() : FixedGetRequest("user/v1/eventBoard") {}
};
// Asks for the edition of the device's local date, taken when the request is made.
class GetStarHuntEventInfoRequest : public BaseRequest {
public:
    // The default time is evaluated at each construction, so a request kept past midnight still
    // carries the day it was made.
    explicit GetStarHuntEventInfoRequest(std::time_t now = std::time(nullptr));
    std::string ResourcePath() const override { return "game/event/v1/STAR_HUNT"; }
    // Digits and hyphens need no URL encoding, so the date is appended directly.
    std::string UrlParameters() const override { return "date=" + _date; }
    const std::string& Date() const { return _date; }

private:
    std::string _date;
};
struct PostRedeemStarHuntEventRequest : FixedPostRequest<RedeemStarHuntEventRequestData> {
    explicit PostRedeemStarHuntEventRequest(RedeemStarHuntEventRequestData body)
        : FixedPostRequest("game/event/v1/redeem", std::move(body)) {}
};

}  // namespace vg
