#pragma once
// The star hunt attempts played on this device for one edition, kept in the stored settings
// under one key as a JSON object. Only one edition is kept at a time; it is forgotten when the
// player signs out or another account signs in.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vg {

struct StarHuntAttemptData {
    int32_t _attemptNumber = 0;  // 0-based
    int32_t _starsCollected = 0;
};

// Insertion order; one record per attempt number.
class StarHuntAttemptList {
public:
    void Add(const StarHuntAttemptData& attempt);
    std::optional<StarHuntAttemptData> Get(int32_t attemptNumber) const;
    const std::vector<StarHuntAttemptData>& All() const { return _starHuntAttemptData; }

private:
    std::vector<StarHuntAttemptData> _starHuntAttemptData;
};

class StarHuntPersistence {
public:
    static constexpr const char* Key = "brimvale.domain.events.starhunt";

    // A fresh record for the edition (the stored one is deleted and the new one saved).
    explicit StarHuntPersistence(std::string editionId);
    // The stored record of the edition; a missing, unreadable or other edition's record is
    // replaced by a fresh one.
    static StarHuntPersistence Deserialize(const std::string& editionId);
    // Deletes the stored record (sign-out, another account).
    static void Clear();

    void Sync() const;
    void RegisterStarHuntAttempt(int32_t stars);
    std::optional<StarHuntAttemptData> GetStarHuntAttempt(int32_t attemptNumber) const;
    void SetAttemptsFinishedNotified();
    void RegisterEventWasRedeemed();

    const std::string& EditionId() const { return _editionId; }
    int32_t TotalAttempts() const { return _totalAttempts; }
    bool HasNotifiedAttemptsFinished() const { return _hasNotifiedAttemptsFinished; }
    bool EventWasRedeemed() const { return _eventWasRedeemed; }
    const StarHuntAttemptList& Attempts() const { return _attemptList; }

    std::string ToJson() const;
    static std::optional<StarHuntPersistence> FromJson(const std::string& text);

private:
    StarHuntPersistence() = default;

    std::string _editionId;
    int32_t _totalAttempts = 0;
    StarHuntAttemptList _attemptList;
    bool _hasNotifiedAttemptsFinished = false;
    bool _eventWasRedeemed = false;
};

}  // namespace vg
