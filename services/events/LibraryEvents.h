/*
 * Declares events that are complete once constructed: the caller passes the data to a constructor
 * and needs no further setter or finishing call. Each class has its own EventName, which hides the
 * one of its parent. Families that share parameters use inheritance with a protected constructor
 * taking the event name, so a derived event reuses the parent's keys under its own name. Events
 * with many values take a plain parameter struct instead of a long argument list, which keeps
 * neighbouring strings from being swapped by position.
 */
#pragma once
// The analytics library's ready-made events: accounts, screens, soft-currency transactions,
// ads, attribution, pushes, offers and tutorials, with the code-to-text tables they use.

#include <cstdint>
#include <string>

#include "services/analytics/BaseAnalyticsEvent.h"

namespace vg {

// Wraps the enum and its text conversion in one scope, so short names such as None or Unknown stay
// apart from those of other enums. The other enum structs below follow the same pattern.
struct AccountFailure {
    enum class Reason : int32_t {
        None = 0,
        Unknown = 1,
        NoInternet = 2,
        EmailNotValid = 3,
        IncorrectPassword = 4,
        AccountAlreadyExists = 5
    };
    static std::string EnumToString(Reason reason);
};

struct CredentialType {
    enum class Type : int32_t { Email = 0, Apple = 1, Facebook = 2, Msisdn = 3, Uol = 4 };
    static std::string EnumToString(Type type);
};

struct DeviceOrientation {
    enum class Orientation : int32_t { Horizontal = 0, Vertical = 1 };
    static std::string EnumToString(Orientation orientation);
};

// None is the zero value and the default in AdParameters, so a type nobody set can be told apart
// from a banner.
struct AdType {
    enum class Type : int32_t { None = 0, Banner = 1, Native = 2, VideoReward = 3, Interstitial = 4 };
    static std::string EnumToString(Type type);
};

class AccountCreatedEvent : public BaseAnalyticsEvent {
public:
    static constexpr const char* EventName = "account_created";
    AccountCreatedEvent(const std::string& accountId, bool success, AccountFailure::Reason failureReason);
};

// Base of SignInEvent as well as an event of its own, so code that takes a LinkCredentialsEvent
// also accepts a sign-in.
class LinkCredentialsEvent : public BaseAnalyticsEvent {
public:
    static constexpr const char* EventName = "link_credentials";
    LinkCredentialsEvent(CredentialType::Type credentialType, bool success,
                         AccountFailure::Reason failureReason);

protected:
    // Takes the name as an argument because EventName inside this class means "link_credentials";
    // a derived class passes its own constant and revision.
    LinkCredentialsEvent(const char* name, int32_t revision, CredentialType::Type credentialType,
                         bool success, AccountFailure::Reason failureReason);
};

// Adds no parameters of its own; only the name and the revision differ from the parent.
class SignInEvent : public LinkCredentialsEvent {
public:
    static constexpr const char* EventName = "sign_in";
    SignInEvent(CredentialType::Type credentialType, bool success, AccountFailure::Reason failureReason);
};

// Carries no parameters beyond what the base class may hold, hence the inline constructor.
class SignOutEvent : public BaseAnalyticsEvent {
public:
    static constexpr const char* EventName = "sign_out";
    SignOutEvent() : BaseAnalyticsEvent(EventName, 0) {}
};

class ScreenAppearedEvent : public BaseAnalyticsEvent {
public:
    static constexpr const char* EventName = "screen";
    ScreenAppearedEvent(const std::string& screenName, int32_t sequence,
                        DeviceOrientation::Orientation orientation);
};

// Value starts at 0 and the strings start empty. The event copies every field into its parameters
// without checking it, so a field left unset is recorded with that default.
struct VirtualTransactionParameters {
    float Value = 0;
    // TransactionSourceType is a string here. Inside this struct the name means the member, not
    // the enum declared further down.
    std::string CurrencyName, TransactionId, TransactionSource, TransactionSourceType;
};

class VirtualTransactionEvent : public BaseAnalyticsEvent {
public:
    static constexpr const char* EventName = "virtual_transaction";
    explicit VirtualTransactionEvent(const VirtualTransactionParameters& parameters);
};

enum class CurrencyType : int32_t { BLUCKS = 0 };
// The values are explicit and skip 4, so code that loops over the numbers from 0 to 5 would meet
// one that has no enumerator.
enum class TransactionSourceType : int32_t { REWARD = 0, QUEST = 1, EVENT = 2, OFFER = 3, LOOTBOX = 5 };
std::string CurrencyTypeText(CurrencyType type);
std::string TransactionSourceTypeText(TransactionSourceType type);

class OfferDisplayedEvent : public BaseAnalyticsEvent {
public:
    static constexpr const char* EventName = "offer_displayed";
    explicit OfferDisplayedEvent(const std::string& offerName);
};

// Shared by the request and the later ad events. Passing the same OpportunityId and PlacementId to
// each of them lets their records be matched up.
struct AdParameters {
    std::string OpportunityId, PlacementId;
    AdType::Type Type = AdType::Type::None;
};

// Root of the ad events: the derived ones record the same opportunity, placement and type, and add
// the network.
class AdRequestEvent : public BaseAnalyticsEvent {
public:
    static constexpr const char* EventName = "ad_request";
    explicit AdRequestEvent(const AdParameters& parameters);

protected:
    // adNetwork may be null, which omits the key. The pointer is read during construction and not
    // kept, so the derived classes can pass the address of their reference argument.
    AdRequestEvent(const char* name, const AdParameters& parameters, const std::string* adNetwork);
};

class AdCacheCompletedEvent : public AdRequestEvent {
public:
    static constexpr const char* EventName = "ad_cache_completed";
    AdCacheCompletedEvent(const AdParameters& parameters, const std::string& adNetwork)
        : AdRequestEvent(EventName, parameters, &adNetwork) {}
};
class AdClickedEvent : public AdRequestEvent {
public:
    static constexpr const char* EventName = "ad_clicked";
    AdClickedEvent(const AdParameters& parameters, const std::string& adNetwork)
        : AdRequestEvent(EventName, parameters, &adNetwork) {}
};
class AdImpressionEvent : public AdRequestEvent {
public:
    static constexpr const char* EventName = "ad_impression";
    AdImpressionEvent(const AdParameters& parameters, const std::string& adNetwork)
        : AdRequestEvent(EventName, parameters, &adNetwork) {}
};
// The one ad event with a result: after the parent has set the common keys it adds success, so a
// watch that failed can be recorded too.
class AdWatchedEvent : public AdRequestEvent {
public:
    static constexpr const char* EventName = "ad_watched";
    AdWatchedEvent(const AdParameters& parameters, const std::string& adNetwork, bool success)
        : AdRequestEvent(EventName, parameters, &adNetwork) {
        Parameters.Set("success", success);
    }
};

// Apart from CostValue every field is text, IsReTargeting included, so the caller chooses how true
// and false are written.
struct MediaAttributionParameters {
    std::string CampaignId, CampaignName, Network, Partner, GroupId, Ad, CostModel;
    float CostValue = 0;
    std::string CostCurrency, IsReTargeting, ReTargetingConversionType, AttributionType;
};

class MediaAttributionEvent : public BaseAnalyticsEvent {
public:
    static constexpr const char* EventName = "media_attribution";
    explicit MediaAttributionEvent(const MediaAttributionParameters& parameters);
};

// The public constructor delegates to the protected one, which sets pushId; PushOpened calls the
// protected one directly to replace the name.
class PushReceivedEvent : public BaseAnalyticsEvent {
public:
    static constexpr const char* EventName = "push_received";
    explicit PushReceivedEvent(const std::string& pushId) : PushReceivedEvent(EventName, pushId) {}

protected:
    PushReceivedEvent(const char* name, const std::string& pushId) : BaseAnalyticsEvent(name, 0) {
        Parameters.Set("pushId", pushId);
    }
};

// Counts as a PushReceivedEvent by type, so code that must tell the two apart has to look at the
// event name.
class PushOpened : public PushReceivedEvent {
public:
    static constexpr const char* EventName = "push_opened";
    explicit PushOpened(const std::string& pushId) : PushReceivedEvent(EventName, pushId) {}
};

class TutorialStartEvent : public BaseAnalyticsEvent {
public:
    static constexpr const char* EventName = "tutorial_start";
    TutorialStartEvent(const std::string& tutorialId, const std::string& stepName);
};

class TutorialStepEvent : public BaseAnalyticsEvent {
public:
    static constexpr const char* EventName = "tutorial_step";
    // Public, so other code can refer to the step number's key without repeating the string.
    static constexpr const char* StepOrderKey = "stepOrder";
    TutorialStepEvent(const std::string& tutorialId, const std::string& stepName, int32_t stepOrder);
};

}  // namespace vg
