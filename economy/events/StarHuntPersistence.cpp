/*
 * Keeps the attempts of one edition in memory and mirrors them as JSON in the settings.
 * Deserialize is the way in: it returns the stored record if the edition matches, or builds a
 * fresh one that overwrites it. Each change ends in Sync, which writes the whole record and saves,
 * so the stored text follows the object.
 */
#include "economy/events/StarHuntPersistence.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"

namespace vg {

namespace {

// Has to match the controller's MaxAttempts: the controller reads attempts 0 to 2 and computes the
// remaining ones from its own limit.
constexpr int32_t kMaxAttempts = 3;

}  // namespace

void StarHuntAttemptList::Add(const StarHuntAttemptData& attempt) {
    // The first record of a number wins; a duplicate, also one read from stored text, is dropped.
    if (Get(attempt._attemptNumber)) return;
    _starHuntAttemptData.push_back(attempt);
}

std::optional<StarHuntAttemptData> StarHuntAttemptList::Get(int32_t attemptNumber) const {
    for (const auto& a : _starHuntAttemptData)
        if (a._attemptNumber == attemptNumber) return a;
    return std::nullopt;
}

StarHuntPersistence::StarHuntPersistence(std::string editionId) {
    engine::Settings::DeleteKey(Key);
    engine::Settings::Save();
    _editionId = std::move(editionId);
    Sync();
}

StarHuntPersistence StarHuntPersistence::Deserialize(const std::string& editionId) {
    if (engine::Settings::HasKey(Key)) {
        auto stored = FromJson(engine::Settings::GetString(Key));
        // A readable record of another edition is replaced without a warning, as that is the
        // normal change of editions.
        if (stored && stored->_editionId == editionId) return *stored;
        if (!stored)
            engine::Log::Warning("[StarHuntPersistence] The stored attempts cannot be read; starting afresh");
    }
    return StarHuntPersistence(editionId);
}

void StarHuntPersistence::Clear() {
    engine::Settings::DeleteKey(Key);
    engine::Settings::Save();
}

void StarHuntPersistence::Sync() const {
    engine::Settings::SetString(Key, ToJson());
    engine::Settings::Save();
}

void StarHuntPersistence::RegisterStarHuntAttempt(int32_t stars) {
    // A record never holds more runs than an edition allows.
    if (_totalAttempts >= kMaxAttempts) return;
    // The count before the increment is the new attempt's number: the first run is stored as 0,
    // the third as 2, and a fourth is ignored above.
    _attemptList.Add({_totalAttempts, stars});
    ++_totalAttempts;
    Sync();
}

std::optional<StarHuntAttemptData> StarHuntPersistence::GetStarHuntAttempt(int32_t attemptNumber) const {
    return _attemptList.Get(attemptNumber);
}

void StarHuntPersistence::SetAttemptsFinishedNotified() {
    _hasNotifiedAttemptsFinished = true;
    Sync();
}

void StarHuntPersistence::RegisterEventWasRedeemed() {
    _eventWasRedeemed = true;
    Sync();
}

std::string StarHuntPersistence::ToJson() const {
    nlohmann::ordered_json attempts = nlohmann::ordered_json::array();
    for (const auto& a : _attemptList.All())
        attempts.push_back({{"_attemptNumber", a._attemptNumber}, {"_starsCollected", a._starsCollected}});
    nlohmann::ordered_json j;
    // These key names are the stored format. FromJson reads the same ones, so renaming one loses
    // data already on devices.
    j["_editionId"] = _editionId;
    j["_totalAttempts"] = _totalAttempts;
    j["_attemptList"] = {{"_starHuntAttemptData", attempts}};
    j["_hasNotifiedAttemptsFinished"] = _hasNotifiedAttemptsFinished;
    j["_eventWasRedeemed"] = _eventWasRedeemed;
    return j.dump();
}

std::optional<StarHuntPersistence> StarHuntPersistence::FromJson(const std::string& text) {
    // With exceptions off, broken text yields a discarded value, which is no object and is refused
    // in the next line.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    try {
        StarHuntPersistence p;
        // The edition id is the one required top-level key: without it at() throws and the record
        // is refused. The other keys fall back to defaults when missing, but a wrong type throws
        // as well.
        p._editionId = j.at("_editionId").get<std::string>();
        p._totalAttempts = j.value("_totalAttempts", 0);
        if (p._totalAttempts < 0 || p._totalAttempts > kMaxAttempts) return std::nullopt;
        if (auto list = j.find("_attemptList"); list != j.end() && list->is_object()) {
            for (const auto& a : list->value("_starHuntAttemptData", nlohmann::json::array()))
                p._attemptList.Add(
                    {a.at("_attemptNumber").get<int32_t>(), a.at("_starsCollected").get<int32_t>()});
        }
        p._hasNotifiedAttemptsFinished = j.value("_hasNotifiedAttemptsFinished", false);
        p._eventWasRedeemed = j.value("_eventWasRedeemed", false);
        return p;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace vg
