#pragma once
// The rules the local game backend's store applies inside its transactions: times and dates as the
// backend writes them, ownership and grants, the wallet, loot boxes, refusals, claims and the star
// hunt's editions. Only the store uses them.

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "server/backend/BackendStore.h"

namespace vg::backend_rules {

using Json = BackendStore::Json;
using store::Connection;

inline constexpr int64_t kRegularDailyIntervalSeconds = 4 * 3600;

std::string TimeText(std::time_t t);

std::string DateText(std::time_t t);

// Days since 1970-01-01 of a "yyyy-MM-dd" date; empty when it is not one.
std::optional<int64_t> DayOf(const std::string& date);

std::time_t ParseTime(const std::string& text);

std::string Text(const Json& body, const char* member);

std::string UserId(int64_t account);

const char* ListOfType(const std::string& type);

bool Owns(Connection& db, int64_t account, const std::string& itemId);

void Grant(Connection& db, int64_t account, const std::string& itemId, const std::string& type);

int64_t Balance(Connection& db, int64_t account);

// Adds (or with a negative amount takes) coins; the table refuses a negative balance.
void AddCoins(Connection& db, int64_t account, int64_t amount);

Json OfferJson(Connection& db, const std::string& offerId);

// Every item of the offer owned (an offer without items is owned by nobody).
bool OwnsOffer(Connection& db, int64_t account, const Json& offer);

Json Setting(Connection& db, const std::string& key);

void PutSetting(Connection& db, const std::string& key, const Json& value);

Json DefaultPrize();

void AddLootBox(Connection& db, int64_t account);

BackendReply PurchaseRefused(int64_t account, const std::string& code, const std::string& offerId, int64_t balance,
                             int64_t required);

BackendReply MissionRefused(int64_t account, const std::string& code, const std::string& message);

BackendReply EventRefused(int64_t account, int64_t balance, const std::string& code, const std::string& message);

int64_t ClaimCount(Connection& db, int64_t account, const std::string& type, const std::string& date = {},
                   bool anyDate = true);

// `performedAt` as TimeText writes it.
void RecordClaim(Connection& db, int64_t account, const std::string& type, const std::string& date,
                 const std::string& key, const std::string& claim, const std::string& performedAt);

int64_t CoinsOf(const Json& rewards, const std::string& claim);

bool Offered(const Json& option, const std::string& claim);

// The star hunt edition that covers `day`, written to the table when first asked for.
std::optional<Json> Edition(Connection& db, int64_t day);

}  // namespace vg::backend_rules
